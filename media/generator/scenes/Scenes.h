#pragma once

// Every picture of the game, painted from scratch. Each function returns the
// finished picture; the same call gives the same pixels every time. A room's
// picture is named as the room is in world/Rooms.h; a room shown in two
// states takes the state as its argument.

#include <QImage>
#include <QSize>

namespace scenes {

// The room pictures are painted at the room box's own size, so nothing is
// ever blown up at normal scale.
inline constexpr QSize kRoom{745, 609};

// The grounds.
QImage pier();
QImage gate();
QImage courtyard();
QImage graveyard();
QImage workshop();
QImage backyard();
QImage forestEdge();
QImage gallows(bool monkHanging);
// The title photograph: the estate at night.
QImage estate(QSize size);

// The house.
QImage hall();
QImage diningRoom(bool daggerOnPlate);
QImage bathroom(bool drained);
QImage landing();
QImage bedroom();
QImage servantsRoom();
QImage corridor();
QImage livingRoom();
QImage guestRoom();
QImage trophyRoom();
QImage library();

// Below ground.
QImage cellar();
QImage passage();
QImage crypt(bool slabOpen);

// The hero and the monsters (with alpha where the monster ends).
enum class Look { Calm, GlanceLeft, GlanceRight, GlanceUp, Blink, Twitch, Sweat, Gasp, Flinch };
QImage portrait(Look look);
QImage scare();
QImage startled();
QImage madman();
QImage ghost();
QImage wizard();
QImage vampire();
QImage icon(int size);

}  // namespace scenes
