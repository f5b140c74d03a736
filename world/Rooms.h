#pragma once

#include "state/GameState.h"
#include "state/Screen.h"
#include "text/Text.h"
#include "world/Position.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The room catalogue. A room lies at one place and has a rule for each of its
// versions; where several rules' guards hold, the last one is drawn. A room
// may be haunted by a monster.

using Guard = bool (*)(const GameState&);

// Part of a description: a sentence group, shown while its guard holds.
struct Part {
    constexpr Part(std::string_view text = {}, Guard when = nullptr) : text(text), when(when) {}

    std::string_view text;
    Guard when;  // nullptr: always
};

struct RoomRule {
    Position at;
    Guard when;  // nullptr: the rule holds whenever the hero stands there
    std::string_view title;
    // Shown joined, each part looked up in the catalogue alone, as the room
    // versions share their opening text.
    std::array<Part, 3> description;
    Exits exits;
    std::string_view picture;
};

// When a monster strikes at a hero in his room, against the refresh that
// draws the room.
enum class Strikes { never, beforeDrawn, afterDrawn };

// A monster who is in a room, and shown there, while his guard holds.
struct Haunt {
    Monster monster;
    Guard when;
    Strikes strikes = Strikes::never;
};

struct Room {
    std::span<const RoomRule> rules;
    std::optional<Haunt> haunt = std::nullopt;  // nobody

    Position at() const { return rules.front().at; }
    // Walking a room walks its rules.
    auto begin() const { return rules.begin(); }
    auto end() const { return rules.end(); }
};

namespace rooms {

// The grounds.
extern const Room pier, gate, courtyard, graveyard, workshop, backyard, forestEdge, gallows;
// The house.
extern const Room hall, diningRoom, bathroom, landing, bedroom, servantsRoom, corridor, livingRoom, guestRoom,
    trophyRoom, library;
// Below ground.
extern const Room cellar, passage, crypt;

// Every room once, in the order the refresh walks them.
std::span<const Room> all();

// The room at a place, or nullptr; and the version of it drawn for a state
// (the last rule whose guard holds), or nullptr.
const Room* at(Position place);
const RoomRule* drawn(const Room& room, const GameState& s);

}  // namespace rooms
