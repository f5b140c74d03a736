#pragma once

#include "Handlers.h"
#include "Hints.h"
#include "SavedGame.h"
#include "ScreenKeeper.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/Sound.h"
#include "state/Task.h"
#include "text/Text.h"
#include "world/Rooms.h"
#include "world/Sounds.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ActionRule;

// What became of a press.
enum class Pressed {
    Taken,     // its handler runs
    Held,      // kept until the handler waiting on a sound ends, then pressed again
    Dropped,   // a box is open, or the game is over
    Disabled,  // a move whose way is closed takes no press
};

// How the ambient timer keeps time.
enum class Clock {
    Real,       // the front end tells the time (timeIs): a tick every 1.5 s
    EachPress,  // one tick once the game has come to rest after a press, and
                // the front end has been told of that rest: the same presses
                // then give the same game, as in a transcript; the time told
                // is ignored
};

// The game screen's rules: its event handlers and the rule book's procedures,
// working on the run's one GameState and reaching the player only through
// the screen description and Sound. A Game lives as long as its game screen;
// the GameState outlives both.
class Game {
    // The tests' view of what no front end needs: muzika alone, and the
    // refreshes asked for while one ran (tests/support/GameProbe.h).
    friend struct GameProbe;

public:
    Game(GameState& state, ScreenKeeper& screen, Sound& sound, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Form_Activate: a new game on the screen just shown. `musicOff` is the
    // title's "Iskljuci muziku" as the game starts, which muzika follows
    // for the whole game.
    void begin(bool musicOff);
    // The game saved at rest, on the screen just shown, as it stood: the
    // room drawn as it was left (its monster strikes at the next refresh,
    // not at the return), the music, the portrait, the backpack's pick.
    // `musicOff` as for begin.
    void resume(const SavedGame& saved, bool musicOff);
    // The game at rest as a saved game would keep it.
    SavedGame saved(const std::string& random) const;
    // The player presses a button of the game screen, or the portrait.
    Pressed press(Button button);
    // "Savet": the hint for the night as it stands, in a message box, one
    // grade further at each ask about the same goal; a new goal starts at
    // the nudge. It changes nothing of the game and is no press: no tick is
    // owed for it. Nothing while a handler runs.
    std::optional<hints::Asked> hint(const hints::StepWords& say);
    // The player picks a backpack line (from 0, as the screen lists them;
    // -1 or a line not listed picks none). No handler runs: "Upotrebi" uses it.
    void pick(int line);
    // The answer to the open box (Screen::box): closed, or the text typed
    // (empty on cancel). A late or second answer reaches nothing.
    void answer(unsigned box, std::string typed = {});
    // The sound the game waits on has ended.
    void soundEnded();

    // The ambient timer's tick, now.
    void tick();
    // The ambient timer's cadence: a tick every 1.5 s from the first time
    // told. The front end tells the time (milliseconds from any fixed
    // start, never going back) whenever it likes; the game runs the tick
    // that is due, if any, and answers how many milliseconds until the
    // next. Ticks missed while the front end was away are not made up.
    // Under Clock::EachPress the time changes nothing and the answer is
    // none: the front end need not tell it again.
    static constexpr int kTickMs = 1500;
    std::optional<int> timeIs(long long nowMs);
    void setClock(Clock clock) { clock_ = clock; }
    // Whether, its clock going by presses, the game owes a tick now that it
    // is at rest; true once for each rest after presses.
    bool takeOwedTick();

    // The six moves, in the order the refresh enables them: the button, the
    // exit that opens it, and where an open exit leads.
    struct Move {
        Button button;
        int Exits::*exit;
        Position step;
    };
    static const std::array<Move, 6> kMoves;

    // The refresh run on its own, as a handler is (one asked for while one
    // runs is counted and refused).
    void runRefresh();

    // The words the input box of "Ispitaj" or "Uzmi" offers, were it opened
    // now (Screen::Box::offered); none for another button.
    std::vector<std::string> offered(Button action) const;

    // KRAJ has been pressed: back to the title once the handler ends.
    bool quit() const { return quit_; }
    // The hero is dead: nothing runs any more.
    bool ended() const { return ended_; }
    // Away by boat this night (the escape ends nothing).
    bool escaped() const { return escaped_; }
    const Screen& screen() const { return screen_.screen(); }
    const Handlers& handlers() const { return handlers_; }
    GameState& state() { return s_; }
    const GameState& state() const { return s_; }

private:
    // Held for the length of every call into the game: once the outermost
    // one ends with nothing running, the game is at rest, and the screen
    // says what a screen reader tells and where focus goes.
    class UntilRest;

    // The handlers' bodies.
    Task<> newGame();
    Task<> north();
    Task<> west();
    Task<> south();
    Task<> east();
    Task<> up();
    Task<> down();
    Task<> leave();
    Task<> examine();
    Task<> take();
    Task<> use();
    Task<> ambientTick();
    Task<> madFace();
    Task<> tellHint(std::string text);
    // The handler each button runs, a row a button, in Button order.
    struct ButtonHandler {
        Button button;
        Task<> (Game::*run)();
    };
    static const std::array<ButtonHandler, 12> kHandlers;

    // The rule book's procedures.
    Task<> refresh();  // osvezi
    // The refresh, and whether the monster in the room strikes as it is drawn.
    Task<> drawRoom(bool attacks);
    void music();            // muzika
    void showFear();         // prikaziStrah
    Task<> vampireAttack();  // napadVampira
    Task<> wizardAttack();   // napadCharobnjaka

    // Every box and every sound goes through these, so the game knows what
    // it waits on, and the screen shows what sounds.
    Handlers::Wait showMessage(std::string_view text);
    // An input box, offering the words of the book of `action`.
    Handlers::Wait askFor(std::string_view prompt, Button action);
    // Plays the sound and waits for its end, if it plays.
    Task<> waitForSound(const SoundFile& sound);
    void playSound(const SoundFile& sound, SoundMode mode);

    // A tick's three draws and its portrait frame: the scare's sound, 1 to 5,
    // or 0 when the tick rolled no scare.
    int drawPortrait();

    // What the player reads in this room: each text once, kept until the
    // hero stands elsewhere. The refresh adds the room it draws (roomShown),
    // a box its message.
    void shown(std::string_view text);
    void roomShown();
    std::vector<std::string_view> shownHere() const;

    // The pictures of every version of the rooms beyond the open exits.
    std::vector<std::string> picturesAhead() const;
    // The game has come to rest: the news and the focus.
    void rest();
    std::string news();
    // Where focus goes once `pressed` has been carried out.
    std::optional<Button> focusAfter(Button pressed) const;

    void die();
    // Runs a rule's steps in order (the rule books in actions/).
    Task<> perform(const ActionRule& rule);
    // The monk's ghost in the backyard: says so and answers true while he bars the way.
    Task<bool> ghostBars();
    bool at(Position place) const { return where(s_) == place; }

    GameState& s_;
    ScreenKeeper& screen_;
    Sound& sound_;
    RandomSource& random_;
    Handlers handlers_;

    int callsIn_ = 0;
    bool musicOff_ = false;
    bool ended_ = false;
    bool quit_ = false;
    bool refreshing_ = false;
    int nestedRefreshes_ = 0;
    long long nextTickMs_ = -1;  // -1 until the time is first told
    Clock clock_ = Clock::Real;
    bool tickOwed_ = false;
    // The button whose press is being carried out, for where focus goes.
    std::optional<Button> pressed_;
    // What a screen reader was last told, and "Pogledaj okolo" asking for the room again.
    unsigned spokenRoom_ = 0;
    int spokenComposure_ = -1;
    bool repeatRoom_ = false;
    // Away by boat this night: the state keeps no trace of it.
    bool escaped_ = false;
    // The goal last hinted at, and how far.
    const Goal* hintedGoal_ = nullptr;
    hints::Grade hintGrade_ = hints::Grade::Nudge;
    // The texts shown since the hero came into the room at shownAt_.
    std::vector<std::string> shownHere_;
    Position shownAt_;
};

class Game::UntilRest {
public:
    explicit UntilRest(Game& game) : game_(game), round_(game.screen_) { ++game_.callsIn_; }
    ~UntilRest() {
        if (--game_.callsIn_ == 0 && !game_.handlers_.busy()) game_.rest();
    }
    UntilRest(const UntilRest&) = delete;
    UntilRest& operator=(const UntilRest&) = delete;

private:
    Game& game_;
    ScreenKeeper::ChangeRound round_;
};
