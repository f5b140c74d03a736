#pragma once

#include "state/GameState.h"
#include "state/Screen.h"
#include "world/Position.h"

#include <optional>
#include <span>
#include <string_view>

// Whether some play of the game reaches a state: what each deed and each
// thing carried asks of the rest of the night, as the rule books and the
// rooms have it. A saved game that asks more of the night than it holds is
// no game's (SavedGame's reader refuses it).
namespace reach {

// A way a move's handler keeps shut though the room draws it open.
struct Bar {
    Position at;
    Button move;
    bool (*passes)(const GameState&);
};
std::span<const Bar> bars();

// Whether the hero can walk from the pier to `to` while the state holds as
// it is now: through the exits each room draws, less the ways barred.
// Within a night the deeds only open ways, never close them, so a room the
// hero stands in, or did something in, can be walked to now.
bool walkable(const GameState& s, Position to);

// The first move of a shortest walk from where the hero stands to `to`, as
// the state holds now; nothing when he is there or cannot get there.
std::optional<Button> firstStep(const GameState& s, Position to);

// The first of the state's deeds or things carried that the rest of it
// cannot account for, in a few words; empty when some play reaches it.
std::string_view unaccounted(const GameState& s);

}  // namespace reach
