#pragma once

#include "support/CoreFixture.h"
#include "support/Walkthrough.h"
#include "world/Rooms.h"

#include <functional>

using Strings = std::vector<std::string>;

// A game with the player's hands: every act goes through its handler, words
// through the input box, picks through the backpack as it is listed.
class ActionFixture : public CoreFixture {
protected:
    void press(Button act, const std::string& word = "") { ::press(game, view, act, word); }

    // Puts the hero somewhere in a new game's world with `given` applied, draws
    // the room and forgets what that showed.
    void placeIn(Position at, const std::function<void(GameState&)>& given) {
        s = GameState{};  // nothing carried over from an earlier case
        game.begin(musicOff);
        placeHero(at);
        if (given) given(s);
        game.runRefresh();
        log.clear();
        refreshes_ = game.screen().refreshes;
    }

    // The title's switch as the next placeIn begins its game.
    bool musicOff = false;

    // Whether a refresh has run since the hero was placed.
    bool refreshed() const { return game.screen().refreshes != refreshes_; }

private:
    unsigned refreshes_ = 0;
};

// A state with the exits taken from another: they are the refresh's, not the action's.
inline GameState withExitsOf(GameState expected, const GameState& actual) {
    static_cast<Exits&>(expected) = actual;
    return expected;
}
