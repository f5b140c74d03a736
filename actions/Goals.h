#pragma once

#include "Rules.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The hint book ("Savet"): the night's goals in the order the whole game
// reaches them, for a player who is stuck. Each goal has the guard that
// shows it done, what the player is told of it (a nudge: what to look for;
// a clue: where, and with what) and its deeds in order: where each is done,
// while what holds, and what is pressed there. game/Hints.h picks the goal
// and words its next step.

struct Deed {
    Place place;     // where; anywhere: wherever the hero stands
    StateTest when;  // still to be done; nullptr: as long as the goal is
    // What is pressed there and the word typed or picked (a catalogue id);
    // none: getting there is the deed.
    std::optional<Button> button;
    std::string_view word;
};

struct Goal {
    std::string_view name;  // a few words in English, for the tests
    // Reached, or needed no more; nullptr: only the escape reaches it, and
    // the escape leaves nothing in the state.
    StateTest done;
    std::string_view nudge, clue;
    std::vector<Deed> deeds;
};

// The goals of a night, in order, the escape last.
std::span<const Goal> goalBook();
// Once the hero has escaped: the night is won, and what is left.
const Goal& nightWon();
// Where no goal of the book leads on: a state no play reaches.
const Goal& lostGoal();
