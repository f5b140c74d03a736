#include "Reach.h"

#include "Game.h"
#include "actions/Rules.h"
#include "world/Places.h"
#include "world/Rooms.h"

#include <algorithm>
#include <array>
#include <vector>

namespace reach {

namespace {

using S = const GameState&;

// The ghost bars the backyard's ways west and east until the monk is at
// rest; the stairs down from the hall take the rope and a lit candle.
bool monkAtRest(S s) { return s.monkAtRest == 1; }
bool ropeAndLight(S s) { return s.rope.carried && s.candlestick.lit; }

const Bar kBars[] = {
    {place::backyard, Button::West, monkAtRest},
    {place::backyard, Button::East, monkAtRest},
    {place::hall, Button::Down, ropeAndLight},
};

// What a deed or a thing carried asks of the night: the rest of the state
// that must hold with it, and the places of the rule book where it is done,
// one of which the hero can walk to. Where the deed itself opens the way to
// its place (the slab, moved from below), the walk is taken as the night
// stood before it.
struct Requirement {
    std::string_view what;
    bool (*holds)(S);
    bool (*needs)(S);  // nullptr: nothing more
    std::vector<Place> doneAt;
    void (*before)(GameState&) = nullptr;
};

bool never(S) { return false; }
template <auto item>
bool carries(S s) {
    return (s.*item).carried;
}
bool armed(S s) { return s.shovel.carried || s.axe.carried || s.dagger.carried; }
bool ropeCut(S s) { return s.gallows.state == Gallows::State::ropeCut; }

// clang-format off
const Requirement kRequirements[] = {
    // Every game lets the ghost walk, and no rule lays him by: the monk's
    // rest only lets the hero pass.
    {"the ghost gone", [](S s) { return !s.ghost.present; }, never, {}},

    // Things a new game takes back: found this night, where they lie.
    {"the axe", carries<&GameState::axe>, nullptr, {in(place::forestEdge)}},
    {"the key", carries<&GameState::key>, nullptr, {in(place::servantsRoom)}},
    {"the candlestick", carries<&GameState::candlestick>, nullptr, {in(place::guestRoom)}},
    {"the painting", carries<&GameState::painting>, nullptr, {in(place::trophyRoom)}},
    {"the map", carries<&GameState::map>, nullptr, {in(place::livingRoom), in(place::library)}},
    {"the matches", carries<&GameState::matches>, nullptr, {in(place::bedroom)}},
    {"the rope", carries<&GameState::rope>, ropeCut, {in(place::gallows)}},
    {"the scroll", carries<&GameState::scroll>, [](S s) { return s.wizardDead == 1; }, {in(place::library)}},

    // Deeds a new game undoes: done this night, with what they take.
    {"the monk at rest", monkAtRest, carries<&GameState::bible>, {in(place::backyard)}},
    {"the wizard dead", [](S s) { return s.wizardDead == 1; }, armed, {anyFloor(place::library)}},
    {"the rope cut", ropeCut, carries<&GameState::axe>, {anyFloor(place::gallows)}},
    {"the drawer unlocked", [](S s) { return s.drawerUnlocked == 1; }, carries<&GameState::key>,
     {anyFloor(place::guestRoom)}},
    {"the tub drained", [](S s) { return s.tub.state != Tub::State::full; }, nullptr, {anyFloor(place::bathroom)}},
    {"the ring taken from the tub", [](S s) { return s.tub.state == Tub::State::ringTaken; },
     carries<&GameState::ring>, {}},
    {"the cellar wall broken", [](S s) { return s.wallBroken == 1; }, carries<&GameState::axe>, {in(place::cellar)}},
    {"the slab moved", [](S s) { return s.slabMoved == 1; }, carries<&GameState::scroll>, {in(place::crypt)},
     [](GameState& s) { s.slabMoved = 0; }},
    {"the vampire out of his coffin", [](S s) { return s.vampire != Vampire::inCoffin; }, nullptr, {in(place::crypt)}},
    {"the vampire destroyed", [](S s) { return s.vampire == Vampire::destroyed; },
     [](S s) { return s.dagger.carried || s.hourglass.found; }, {in(place::crypt)}},

    // Things carried from night to night keep what they took, carried too.
    {"the treasure", carries<&GameState::treasure>, carries<&GameState::shovel>, {}},
};
// clang-format on

const Room* roomAt(Position p) { return rooms::at(p); }

bool barred(S s, Position at, Button move) {
    for (const Bar& bar : kBars)
        if (bar.at == at && bar.move == move && !bar.passes(s)) return true;
    return false;
}

// Every room the hero can walk to from `from`, in the order found, each
// with the room it was first reached from and the move that did.
struct Reached {
    Position at, from;
    Button by;
};
std::vector<Reached> walk(S s, Position from = place::pier) {
    std::vector<Reached> reached{{from, from, Button::North}};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Position here = reached[next].at;
        GameState there = s;
        putHero(there, here);
        const RoomRule* drawn = rooms::drawn(*roomAt(here), there);
        for (const Game::Move& move : Game::kMoves) {
            if (drawn->exits.*move.exit != 1 || barred(s, here, move.button)) continue;
            const Position to{here.x + move.step.x, here.y + move.step.y, here.floor + move.step.floor};
            bool known = false;
            for (const Reached& r : reached) known = known || r.at == to;
            if (!known && roomAt(to)) reached.push_back({to, here, move.button});
        }
    }
    return reached;
}

}  // namespace

std::span<const Bar> bars() { return kBars; }

bool walkable(const GameState& s, Position to) {
    for (const Reached& r : walk(s))
        if (r.at == to) return true;
    return false;
}

std::optional<Button> firstStep(const GameState& s, Position to) {
    const Position here = where(s);
    if (to == here || !roomAt(here)) return std::nullopt;
    const std::vector<Reached> reached = walk(s, here);
    const auto find = [&](Position p) {
        return std::find_if(reached.begin(), reached.end(), [&](const Reached& r) { return r.at == p; });
    };
    // Back from the goal, room by room, to the one the hero's own leads into.
    for (auto at = find(to); at != reached.end(); at = find(at->from))
        if (at->from == here) return at->by;
    return std::nullopt;
}

std::string_view unaccounted(const GameState& s) {
    if (!roomAt(where(s)) || !walkable(s, where(s))) return "the hero's room";
    for (const Requirement& r : kRequirements) {
        if (!r.holds(s)) continue;
        if (r.needs && !r.needs(s)) return r.what;
        if (r.doneAt.empty()) continue;
        GameState before = s;
        if (r.before) r.before(before);
        bool reached = false;
        for (const Reached& walked : walk(before))
            for (const Place& place : r.doneAt) {
                GameState there = before;
                putHero(there, walked.at);
                reached = reached || place.holds(there);
            }
        if (!reached) return r.what;
    }
    return {};
}

}  // namespace reach
