#pragma once

#include "state/GameState.h"
#include "state/Screen.h"

#include <functional>
#include <string>
#include <string_view>

struct Goal;  // actions/Goals.h

// Hints on request ("Savet"): the goal the night stands at, from the hint
// book (actions/Goals.h), and the very next step toward it, as data that
// each front end words as its player does it.
namespace hints {

// How far a hint goes: each ask about the same goal goes one further.
enum class Grade { Nudge, Clue, Answer };

// A press of the game screen, and the word typed into its input box or
// picked in the backpack (a catalogue id; empty for a move or KRAJ).
struct Step {
    Button button;
    std::string_view word;
    bool operator==(const Step&) const = default;
};

struct Next {
    const Goal* goal;
    Step step;
};

// The first goal of the book not done (the night won once the hero has
// escaped) and its next step: where its first deed still to do lies, the
// first move of a shortest walk there as the night stands; there, its press.
Next next(const GameState& s, bool escaped);

// The step in words, for the answer.
using StepWords = std::function<std::string(const Step&)>;
// As the windows and the browser say it: the button's caption and the word.
std::string inWindows(const Step& step);

// What a hint told.
struct Asked {
    const Goal* goal;
    Grade grade;
    Step step;
    std::string text;
};

}  // namespace hints
