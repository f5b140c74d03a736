#pragma once

#include "ScreenKeeper.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/Sound.h"
#include "state/Task.h"
#include "state/View.h"
#include "text/Text.h"
#include "world/Rooms.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct ActionRule;

// The game screen's logic: its event handlers and private procedures, working
// on the run's one GameState and reaching the player only through View and
// Sound. A Game lives as long as its game screen; the GameState outlives both.
//
// A handler runs as a coroutine. At a box or a waited sound it is suspended
// and the call that started it returns; the front end's answer resumes it.
// So a front end never waits inside the game, and the game never inside a
// front end.
class Game {
public:
    Game(GameState& state, View& view, Sound& sound, RandomSource& random);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Events of the game screen. One handler at a time: while one is
    // suspended, a press that comes while a sound is waited for is kept
    // (only the last one) and carried out once the handler ends, so no press
    // is lost to a scare; a press while a box is open cannot be a click and
    // is dropped. After the hero's death nothing runs.
    void beginNewGame();     // a new game
    void pressNorth();       // "Sever"
    void pressWest();        // "Zapad"
    void pressSouth();       // "Jug"
    void pressEast();        // "Istok"
    void pressUp();          // "Popni se"
    void pressDown();        // "Sidji dole"
    void pressQuit();        // "KRAJ"
    void pressExamine();     // "Ispitaj"
    void pressTake();        // "Uzmi"
    void pressUse();         // "Upotrebi"
    void pressLookAround();  // "Pogledaj okolo"
    void clickPortrait();    // the portrait
    // The player picks a backpack line (from 0, as the screen lists them;
    // -1 or a line not listed picks none). No handler runs: "Upotrebi" uses it.
    void pickBackpackLine(int line) { view_.pick(line); }
    void tickNow();  // the ambient timer's tick, now

    // The ambient timer's cadence: a tick every 1.5 s from the first time
    // told. The front end tells the time (milliseconds from any fixed
    // start, never going back) whenever it likes; the game runs the tick
    // that is due, if any, and answers how many milliseconds until the
    // next. Ticks missed while the front end was away are not made up.
    static constexpr int kTickMs = 1500;
    int timeIs(long long nowMs);

    // The six moves, in the order the refresh enables them: the button, the
    // exit that opens it, its handler, and where an open exit leads.
    struct Move {
        MoveButton button;
        int Exits::*exit;
        void (Game::*press)();
        Position step;
    };
    static const std::array<Move, 6> kMoves;

    // The rule book's procedures, run on their own as a handler is (a
    // refresh asked for while one runs is counted and refused).
    void runNewGame();
    void runRefresh();
    void playMusic() { music(); }

    bool ended() const { return ended_; }
    // A handler is running: suspended at a box or a waited sound.
    bool busy() const { return busy_; }
    bool waitingOnSound() const { return waiting_ == Waiting::Sound; }
    bool boxOpen() const { return waiting_ == Waiting::Box; }
    // A press kept while a sound was waited for, not yet carried out.
    bool pressHeld() const { return held_ != nullptr; }
    // The hero portrait's frame, 1 to 9, of the last tick; 0 before the first.
    int portraitFrame() const { return portraitFrame_; }
    // Times a refresh was asked for while one was running (it is refused).
    int nestedRefreshes() const { return nestedRefreshes_; }

    // The composure bar's range, which START sets from the difficulty.
    void setComposureMaximum(int maximum) { view_.setComposureMaximum(maximum); }

    // What the screen shows now; it changes only through the game.
    const Screen& screen() const { return view_.screen(); }

    GameState& state() { return s_; }
    const GameState& state() const { return s_; }

private:
    using Handler = void (Game::*)();
    // What the running handler waits on, if anything.
    enum class Waiting { Nothing, Box, Sound };
    class Wait;

    // The handlers' bodies.
    Task<> newGame();
    Task<> north();
    Task<> west();
    Task<> south();
    Task<> east();
    Task<> up();
    Task<> down();
    Task<> quit();
    Task<> examine();
    Task<> take();
    Task<> use();
    Task<> tick();
    Task<> madFace();

    // The rule book's procedures.
    Task<> refresh();        // osvezi
    void music();            // muzika
    void showFear();         // prikaziStrah
    Task<> vampireAttack();  // napadVampira
    Task<> wizardAttack();   // napadCharobnjaka

    // Runs one handler alone, then the press held meanwhile, if any.
    void exclusive(Task<> handler);
    // A player's press of the button (or portrait) whose handler is `self`.
    void press(Handler self, Task<> (Game::*body)());
    void handlerEnded();
    void runHeldPress();
    // Whether the button of this handler is enabled now (as the last refresh left it).
    bool enabledNow(Handler handler) const;

    // Every box and every sound goes through these, so the game knows what it waits on.
    Wait showMessage(std::string_view text);
    Wait askFor(std::string_view prompt);
    Wait waitForSound(std::string_view relPath);
    void playSound(std::string_view relPath, SoundMode mode);
    // The front end's answer to the current wait.
    void resume(unsigned wait, std::string answer);

    // A tick's three draws and its portrait frame: the scare's sound, 1 to 5,
    // or 0 when the tick rolled no scare.
    int drawPortrait();

    void endProgram();
    // Runs a rule's steps in order (the rule books in actions/).
    Task<> perform(const ActionRule& rule);
    // The monk's ghost in the backyard: says so and answers true while he bars the way.
    Task<bool> ghostBars();
    bool at(Position place) const { return where(s_) == place; }

    GameState& s_;
    ScreenKeeper view_;
    Sound& sound_;
    RandomSource& random_;

    Task<> running_;
    bool busy_ = false;
    bool ended_ = false;
    Waiting waiting_ = Waiting::Nothing;
    // The suspended coroutine, its wait's number, and the answer once given.
    coro::coroutine_handle<> suspended_;
    unsigned wait_ = 0;
    bool answered_ = false;
    std::string answer_;
    // Answers that come after the game is gone reach nothing.
    std::shared_ptr<Game*> self_;

    Handler held_ = nullptr;
    bool refreshing_ = false;
    int nestedRefreshes_ = 0;
    int portraitFrame_ = 0;
    long long nextTickMs_ = -1;  // -1 until the time is first told
};

// Suspends the running handler until the front end answers.
class Game::Wait {
public:
    Wait(Game& game, Waiting kind, std::function<void(unsigned wait)> open)
        : game_(game), kind_(kind), open_(std::move(open)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(coro::coroutine_handle<> handler);
    std::string await_resume() { return std::move(game_.answer_); }

private:
    Game& game_;
    Waiting kind_;
    std::function<void(unsigned)> open_;
};
