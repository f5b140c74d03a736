/*
 * Builds the three rooms below ground, and the lookups rooms::all, at and drawn that serve every
 * room in the catalogue. drawn tries a room's rules in order and keeps the last whose guard holds,
 * so a guarded rule placed after an unguarded one overrides it in every state where its guard
 * holds. all keeps one static array of the rooms, and at scans it by position.
 */
#include "Pictures.h"
#include "Places.h"
#include "Rooms.h"

// clang-format off

namespace {

constexpr std::string_view kCellarText = text::mark(
    "Mrachog li podruma...jak osecaj budji i vlage mi izaziva astmu,ali nekako uspevam da se "
    "suzdrzim.Pacovi su svuda oko mene.");

constexpr std::string_view kCryptText = text::mark(
    "Nalazim se u nekakvoj hladnoj grobnici.Vazduh je ustajao i hladan,svuda okolo stoje stravichne "
    "statue svih vrsta,a u centru stoji kovcheg.");

// Shared by both cellar versions, so the shovel sentence shows while the shovel isn't carried,
// whether or not the wall is broken.
constexpr Part kShovelThere{text::mark("U gomili krsha vidim zardjalu lopatu."),
                            [](const GameState& s) { return !s.shovel.carried; }};

// The cracked-wall sentence has no full stop: the shovel sentence joins it.
const RoomRule cellarRules[] = {
    {place::cellar, [](const GameState& s) { return s.wallBroken == 0; }, text::mark("Podrum"),
     {kCellarText, text::mark("Juzni zid je malo napukao"), kShovelThere}, {.up = 1}, picture::cellar},
    {place::cellar, [](const GameState& s) { return s.wallBroken == 1; }, text::mark("Podrum"),
     {kCellarText, text::mark("Prolaz na jugu vodi dalje u mrak."), kShovelThere}, {.south = 1, .up = 1}, picture::cellar},
};

// A single unguarded rule, so the passage is drawn the same way in every state.
const RoomRule passageRules[] = {
    {place::passage, nullptr, text::mark("Tajni prolaz"),
     {text::mark("Nalazim se u hladnome prolazu prepunom mrtvih pacova.Smrad je uzasan,zidovi su umazani krvlju,"
     "a vene mi se lede od straha.")},
     {.north = 1, .west = 1}, picture::passage},
};

// The unguarded first rule is the fallback. Once slabMoved is 1 the later rule wins and adds the
// up exit, under the same guard as the graveyard's down exit.
const RoomRule cryptRules[] = {
    {place::crypt, nullptr, text::mark("Kripta"), {kCryptText}, {.east = 1}, picture::cryptClosed},
    {place::crypt, [](const GameState& s) { return s.slabMoved == 1; }, text::mark("Kripta"), {kCryptText},
     {.east = 1, .up = 1}, picture::cryptSlabMoved},
};

}  // namespace

namespace rooms {
const Room cellar{cellarRules}, passage{passageRules};
// The vampire strikes before his crypt is drawn: while his boxes are open the
// screen still shows the room the hero came from.
const Room crypt{cryptRules, Haunt{Monster::vampire, [](const GameState& s) { return s.vampire == Vampire::loose; },
                                   Strikes::beforeDrawn}};

// Holds copies of the Room objects, built on the first call. Pointers from at point into this
// array, not at rooms::pier and the others, so compare rooms by position, not by address.
std::span<const Room> all() {
    static const Room everyRoom[] = {pier,       gate,      courtyard,    graveyard, workshop,
                                     backyard,   forestEdge, gallows,     hall,      diningRoom,
                                     bathroom,   landing,   bedroom,      servantsRoom, corridor,
                                     livingRoom, guestRoom, trophyRoom,   library,   cellar,
                                     passage,    crypt};
    return everyRoom;
}

// Linear scan over the 22 rooms that returns the first match, so a second room placed at the same
// position would never be found.
const Room* at(Position place) {
    for (const Room& room : all())
        if (room.at() == place) return &room;
    return nullptr;
}

// Overwrites the result with each rule whose guard holds, so the last one wins. It returns nullptr
// when no rule holds: for example, a cellar with wallBroken 2 matches neither the 0 guard nor the
// 1 guard.
const RoomRule* drawn(const Room& room, const GameState& s) {
    const RoomRule* drawn = nullptr;
    for (const RoomRule& rule : room)
        if (!rule.when || rule.when(s)) drawn = &rule;
    return drawn;
}
}  // namespace rooms
// clang-format on
