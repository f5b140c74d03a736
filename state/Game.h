#pragma once

#include "View.h"
#include "GameState.h"
#include "Random.h"
#include "Sound.h"

#include <string_view>

struct ActionRule;

// The game screen's logic: its event handlers and private procedures, working
// on the run's one GameState and reaching the player only through View and
// Sound. A Game lives as long as its game screen; the GameState outlives both.
class Game {
public:
    Game(GameState& state, View& view, Sound& sound, RandomSource& random);

    // Events of the game screen. A modal box or a waited sound lets events
    // through; while one handler runs, any other event is dropped, so no
    // handler ever runs inside another. After the hero's death nothing runs.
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
    // The hero portrait's frame, 1 to 9, of the last tick; 0 before the first.
    int portraitFrame() const { return portraitFrame_; }
    // Times a refresh was asked for while one was running (it is refused).
    int nestedRefreshes() const { return nestedRefreshes_; }

    GameState& state() { return s_; }
    const GameState& state() const { return s_; }

private:
    template <class Step>
    void exclusive(Step step);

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
    bool refreshing_ = false;
    int nestedRefreshes_ = 0;
    int portraitFrame_ = 0;
};

template <class Step>
void Game::exclusive(Step step) {
    if (busy_ || ended_) return;
    busy_ = true;
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{busy_};
    step();
}
