#pragma once

#include "state/GameState.h"
#include "text/Text.h"
#include "world/Position.h"

#include <array>

#include <span>
#include <string>
#include <string_view>

// The room catalogue: for each room its rules, in the order the refresh
// evaluates them. Every rule whose position and guard hold is applied, so of
// two versions of a room the later one wins completely.

// A sentence the refresh computes and joins straight onto the description.
enum class Appended { Nothing, RopeSentence, ShovelSentence };

using Guard = bool (*)(const GameState&);

struct RoomRule {
    Position at;
    Guard when;  // nullptr: the rule holds whenever the hero stands there
    std::string_view title;
    // Shown joined, each sentence group looked up in the catalogue alone, as
    // the room versions share their opening text.
    std::array<std::string_view, 3> description;
    Exits exits;
    std::string_view picture;
    Appended appended = Appended::Nothing;
};

using Room = std::span<const RoomRule>;

namespace rooms {

// The grounds.
extern const Room pier, gate, courtyard, graveyard, workshop, backyard, forestEdge, gallows;
// The house.
extern const Room hall, diningRoom, bathroom, landing, bedroom, servantsRoom, corridor, livingRoom, guestRoom,
    trophyRoom, library;
// Below ground.
extern const Room cellar, passage, crypt;

// Every room once, for whoever needs to walk the whole world.
std::span<const Room> all();

}  // namespace rooms
