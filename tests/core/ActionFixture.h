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
    void press(Act act, const std::string& word = "") {
        switch (act) {
        case Act::Sever: game.Command1_Click(); break;
        case Act::Zapad: game.Command2_Click(); break;
        case Act::Jug: game.Command3_Click(); break;
        case Act::Istok: game.Command4_Click(); break;
        case Act::PopniSe: game.Command5_Click(); break;
        case Act::SidjiDole: game.Command6_Click(); break;
        case Act::Ispitaj: view.answers = {word}; game.Command7_Click(); break;
        case Act::Uzmi: view.answers = {word}; game.Command8_Click(); break;
        case Act::Upotrebi: view.selected = word; game.Command9_Click(); break;
        case Act::PogledajOkolo: game.Command12_Click(); break;
        }
    }

    // Puts the hero somewhere in a new game's world with `given` applied, draws
    // the room and forgets what that showed.
    void placeIn(Position at, const std::function<void(GameState&)>& given) {
        s = GameState{};  // nothing carried over from an earlier case
        game.novaIgra();
        placeHero(at.x, at.y, at.spr);
        if (given) given(s);
        game.osvezi();
        log.clear();
    }

    bool refreshed() const { return indexOf("backpack cleared") >= 0; }
};

// A state with the exits taken from another: they are the refresh's, not the action's.
inline GameState withExitsOf(GameState expected, const GameState& actual) {
    static_cast<Exits&>(expected) = actual;
    return expected;
}
