#pragma once

// Every picture of the game, painted from scratch. Each function returns the
// finished picture; the same call gives the same pixels every time.

#include <QImage>
#include <QSize>

namespace scenes {

// The room pictures are painted at the room box's own size, so nothing is
// ever blown up at normal scale.
inline constexpr QSize kRoom{745, 609};

// The grounds.
QImage most();
QImage kapija();
QImage dvoriste();
QImage groblje();
QImage radionica();
QImage izaKuce();
QImage drva();
QImage vesala(bool monkHanging);
// The title photograph: the estate at night.
QImage estate(QSize size);

// The house.
QImage hol();
QImage kuhinja(bool daggerOnPlate);
QImage kupatilo(bool drained);
QImage hodnik1();
QImage spavacaSoba();
QImage sobarica();
QImage hodnik2();
QImage kamin();
QImage gost();
QImage trofej();
QImage biblioteka();

// Below ground.
QImage podrum();
QImage prolaz();
QImage kripta(bool slabOpen);

// The hero and the monsters (with alpha where the monster ends).
enum class Look { Calm, GlanceLeft, GlanceRight, GlanceUp, Blink, Twitch, Sweat, Gasp, Flinch };
QImage portrait(Look look);
QImage scare();
QImage madman();
QImage ghost();
QImage wizard();
QImage vampire();
QImage icon(int size);

}  // namespace scenes
