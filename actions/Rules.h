#pragma once

#include "state/GameState.h"
#include "state/Screen.h"
#include "text/Text.h"
#include "world/Places.h"
#include "world/Sounds.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The shape of the three rule books (examine, take, use): each rule is a word,
// a place, a guard on the state and the steps it runs, in the book's order.
// The books differ only in how they match; see their handlers.

struct Place {
    enum class Kind { Exact, AnyFloor, Anywhere };
    Kind kind = Kind::Anywhere;
    Position at;

    bool holds(const GameState& s) const {
        switch (kind) {
            case Kind::Exact:
                return where(s) == at;
            case Kind::AnyFloor:
                return s.x == at.x && s.y == at.y;
            case Kind::Anywhere:
                break;
        }
        return true;
    }
};

constexpr Place in(Position p) { return {Place::Kind::Exact, p}; }
// The floor is not tested, so the room above or below that place counts too.
constexpr Place anyFloor(Position p) { return {Place::Kind::AnyFloor, p}; }
constexpr Place anywhere{};

using StateTest = bool (*)(const GameState&);
using StateChange = void (*)(GameState&);
using StateText = std::string (*)(const GameState&);

struct Step {
    enum class Kind { Say, SayState, Change, Play, Music, ShowVampire, Happen };
    Kind kind;
    std::string_view text;  // Say: the message
    StateText compose = nullptr;
    StateChange change = nullptr;
    Event event = {};
    const SoundFile* sound = nullptr;  // Play
};

// A message box.
inline Step say(std::string_view text) { return {Step::Kind::Say, text}; }
// A message box whose text comes from the state as it is at that moment.
inline Step say(StateText compose) { return {Step::Kind::SayState, {}, compose}; }
inline Step set(StateChange change) { return {Step::Kind::Change, {}, nullptr, change}; }
// Starts a sound and goes on at once.
inline Step play(const SoundFile& sound) { return {Step::Kind::Play, {}, nullptr, nullptr, {}, &sound}; }
inline const Step callMusic{Step::Kind::Music, {}};
inline const Step showVampire{Step::Kind::ShowVampire, {}};
// Tells the front end what happened, for those that tell rather than show.
inline Step happen(Event event) { return {Step::Kind::Happen, {}, nullptr, nullptr, event}; }

struct ActionRule {
    // The object's id: its Serbian word, whose "typed" entry in the catalogue
    // is what a player of another language types (text::typedId).
    std::string_view word;
    Place place;
    StateTest when;  // nullptr: no guard beyond the place
    std::vector<Step> steps;

    bool fires(std::string_view typed, const GameState& s) const {
        return typed == word && place.holds(s) && (!when || when(s));
    }
};

// Guards and changes on an object's flag, for the common case.
template <auto item>
bool has(const GameState& s) {
    return (s.*item).carried;
}
template <auto item>
bool lacks(const GameState& s) {
    return !(s.*item).carried;
}
template <auto item>
void pack(GameState& s) {
    (s.*item).carried = true;
}

// The three books, each in its own order.
std::span<const ActionRule> examineBook();
std::span<const ActionRule> takeBook();
std::span<const ActionRule> useBook();
