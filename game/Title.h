#pragma once

#include "Game.h"
#include "state/GameState.h"
#include "state/Sound.h"
#include "state/View.h"
#include "text/Text.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

// The title screen as every front end tells it: its texts, and what its
// loading, START and IZLAZ do to the game. How it is drawn is each front
// end's own.
namespace title {

// Label1: the story. These texts are catalogue ids: shown through text::tr.
inline constexpr std::string_view kStory = text::mark(
    "Za vreme boravka u novoformiranoj Alexandrijskoj biblioteci,TORNAVIK je u starim knjigama i pozutelim "
    "rukopisima pronashao neshto shto mu nije davalo mira.Pre sedamdeset godina jedan bogatash je nestao bez "
    "traga,a sa njim i njegovo neopisivo blago.Godinama su ga progonili neprijatelji i on je pobegao od njih "
    "svih,a niko nikada nije saznao kuda.Ali stare knjige kazu istinu:sakrio se na jednom ukletom imanju usred "
    "mochvare,gde od davnina obitavaju nechiste sile.Njima je platio svojim bogatstvom da mu pruze "
    "utochishte...i ko zna shta josh.Da li che TORNAVIK posle sedamdeset godina uspeti da udje u trag tom "
    "chudnom choveku?");

// Label2: the invitation.
inline constexpr std::string_view kInvitation = text::mark(
    "Da li zelite da krenete na put pun opasnosti,koji vas moze koshtati zivota,a mozda i dushe?Da li se "
    "usudjujete da potrazite blago i reshite misteriju chuvenog bogatasha?Dobro razmislite...i kliknite na "
    "START tek kada budete sigurni!");

// START's two message boxes, in order.
inline constexpr std::array<std::string_view, 2> kStartMessages = {
    text::mark("Trag te je doveo do mochvare negde na Kosovu.Taman kad si nashao nekakvo staro pristaniste,tvoj "
               "izubijani chamac je potonuo."),
    text::mark("TORNAVIK:`uh,jebem ti kineske chamce`"),
};

// Timer1: the story rises through its frame, 100 twips every half second,
// and once it has gone out at the top it comes up again from below.
class StoryScroll {
public:
    static constexpr int kIntervalMs = 500;
    // The story's top in twips within its frame, as drawn now.
    int top() const { return top_; }
    void step();

private:
    int top_ = 1560;
};

// The difficulty slider's range.
inline constexpr int kEasiest = 0;
inline constexpr int kHardest = 10;

// Form_Load: the composure before any game, and the title music in a loop.
void load(GameState& s, Sound& sound);

// START, once its boxes are closed and the game screen exists: the difficulty
// gives the composure and the bar's maximum, 20 down to 10. Showing the game
// screen then begins the new game.
void setComposure(GameState& s, Game& game, int difficulty);

// IZLAZ: the title music falls silent before the program ends.
void leave(Sound& sound);

// The title screen's buttons as every front end runs them: START reads its
// two boxes, one after the other, and then has the game screen opened;
// IZLAZ silences the music and ends the program. One at a time: a press of
// either while START's boxes are open is dropped (a screen reader's press
// is no mouse click, and gets through a box).
class Buttons {
public:
    class Front {
    public:
        virtual ~Front() = default;
        // A box over the title screen: the front end calls `closed` once
        // the player has read it, at once or later.
        virtual void message(std::string_view text, std::function<void()> closed) = 0;
        // START's boxes are read: the game screen opens, and a new game begins on it.
        virtual void openGame() = 0;
        // IZLAZ: the program ends.
        virtual void endProgram() = 0;
    };

    Buttons(Sound& sound, Front& front) : sound_(sound), front_(front) {}

    void start();
    void leave();
    // START's boxes are open.
    bool busy() const { return next_ > 0; }

private:
    void nextBox();

    Sound& sound_;
    Front& front_;
    std::size_t next_ = 0;  // START's next box, from 1; 0 while none is open
};

}  // namespace title
