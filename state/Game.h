#pragma once

#include "View.h"
#include "GameState.h"
#include "Random.h"
#include "Scoped.h"
#include "Sound.h"

#include <string_view>

struct ActionRule;

// The game screen's logic: its event handlers and private procedures, working
// on the run's one GameState and reaching the player only through View and
// Sound. A Game lives as long as its game screen; the GameState outlives both.
class Game {
public:
    Game(GameState& state, View& view, Sound& sound, RandomSource& random);

    // Events of the game screen. No handler ever runs inside another: a
    // modal box or a waited sound lets events through, and they are held
    // back or dropped. A press that comes while a sound is waited for is
    // kept (only the last one) and carried out once the handler ends, so no
    // press is lost to a scare; a press while a box is open cannot be a
    // click and is dropped. After the hero's death nothing runs.
    void Form_Activate();    // a new game
    void Command1_Click();   // "Sever"
    void Command2_Click();   // "Zapad"
    void Command3_Click();   // "Jug"
    void Command4_Click();   // "Istok"
    void Command5_Click();   // "Popni se"
    void Command6_Click();   // "Sidji dole"
    void Command10_Click();  // "KRAJ"
    void Command7_Click();   // "Ispitaj"
    void Command8_Click();   // "Uzmi"
    void Command9_Click();   // "Upotrebi"
    void Command12_Click();  // "Pogledaj okolo"
    void Image2_Click();     // the portrait
    void Timer1_Timer();     // the ambient timer

    // The game's procedures, named as the rule book names them.
    void novaIgra();
    void osvezi();
    void muzika();
    void prikaziStrah();
    void napadVampira();
    void napadCharobnjaka();

    bool ended() const { return ended_; }
    bool busy() const { return busy_; }
    // A press kept while a sound was waited for, not yet carried out.
    bool pressHeld() const { return held_ != nullptr; }
    // The hero portrait's frame, 1 to 9, of the last tick; 0 before the first.
    int portraitFrame() const { return portraitFrame_; }
    // Times a refresh was asked for while one was running (it is refused).
    int nestedRefreshes() const { return nestedRefreshes_; }

    GameState& state() { return s_; }
    const GameState& state() const { return s_; }

private:
    using Handler = void (Game::*)();
    // What the running handler waits on, if anything.
    enum class Waiting { Nothing, Box, Sound };

    // Runs one handler alone, then the press held meanwhile, if any.
    template <class Step>
    void exclusive(Step step);
    // A player's press of the button (or portrait) whose handler is `self`.
    template <class Step>
    void press(Handler self, Step step);
    void runHeldPress();
    // Whether the button of this handler is enabled now (as the last refresh left it).
    bool enabledNow(Handler handler) const;

    // Every box and every sound goes through these, so the game knows what it waits on.
    void showMessage(std::string_view text);
    std::string askFor(std::string_view prompt);
    void playSound(std::string_view relPath, SoundMode mode);
    // A tick's three draws and its portrait frame: the scare's sound, 1 to 5,
    // or 0 when the tick rolled no scare.
    int drawPortrait();

    void endProgram();
    // Runs a rule's steps in order (the rule books in actions/).
    void perform(const ActionRule& rule);
    // The monk's ghost in the backyard: says so and answers true while he bars the way.
    bool ghostBars();
    bool at(int x, int y, int spr) const { return s_.x == x && s_.y == y && s_.spr == spr; }

    GameState& s_;
    View& view_;
    Sound& sound_;
    RandomSource& random_;

    bool busy_ = false;
    bool ended_ = false;
    Waiting waiting_ = Waiting::Nothing;
    Handler held_ = nullptr;
    bool refreshing_ = false;
    int nestedRefreshes_ = 0;
    int portraitFrame_ = 0;
};

template <class Step>
void Game::exclusive(Step step) {
    if (busy_ || ended_) return;
    {
        const Scoped<bool> running(busy_, true);
        step();
    }
    runHeldPress();
}

template <class Step>
void Game::press(Handler self, Step step) {
    if (busy_ && !ended_) {
        if (waiting_ == Waiting::Sound) held_ = self;
        return;
    }
    exclusive(step);
}
