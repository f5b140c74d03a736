/*
 * Defines the eight rooms of the grounds, each as a list of rules that give a title, description
 * parts, exits and a picture for one state. Rooms with a single version use one unguarded rule.
 * The others split on what the hero carries, on whether the slab has moved, or on the gallows'
 * state. The backyard is the only one haunted, by the ghost while monkAtRest is 0.
 */
#include "Pictures.h"
#include "Places.h"
#include "Rooms.h"

// clang-format off

namespace {

// Opens both graveyard versions; the version with the slab moved adds the hole sentence after it.
constexpr std::string_view kGraveyardText = text::mark(
    "Stojim u sred nechega sto bi se moglo nazvati nekropolom.Mnogo grobova shtrchi iz mochvarnog "
    "blata,a najveci grob,onaj u sredini,ima chak i svoju kupolu.");

constexpr std::string_view kWorkshopText = text::mark(
    "Stara,istrosena radionica je na kraju svog postojanja.Svuda su razbacani alati i strugotina."
    "U tishini se chuje samo shkripa trulih dasaka radionice.");

// Opens both forest edge versions. The axe sentence is placed between this text and kWatchedText
// only while the axe isn't carried.
constexpr std::string_view kStumpsText = text::mark(
    "Odavde su nabavljali drva za potpalu.To sam zakljuchio po gomili isechenih panjeva.");
constexpr std::string_view kWatchedText = text::mark("Jeza me prolazi...kao da me neko posmatra.");

// One exit, north, which leads to the gate at x 2 and y 1.
const RoomRule pierRules[] = {
    {place::pier, nullptr, text::mark("Pristaniste"), {text::mark("Nalazim se na pristanistu usred mocvare.")}, {.north = 1},
     picture::pier},
};

const RoomRule gateRules[] = {
    {place::gate, nullptr, text::mark("Ispred kuce"),
     {text::mark("Naisao sam na nekakvo imanje.Iza ogromne zardjale kapije stoji velika kuca.Sve ovde izgleda "
     "zapusteno,kao da je pri kraju svog postojanja.")},
     {.north = 1, .south = 1}, picture::gate},
};

// Exits on all four sides: by place, the gate lies south, the graveyard west, the workshop east
// and the hall north.
const RoomRule courtyardRules[] = {
    {place::courtyard, nullptr, text::mark("Dvoriste"),
     {text::mark("Stojim na mestu gde ochigledno odavno ljudska noga nije krochila.Odavde kuca izgleda jako "
     "zapushteno.Zapushtena fontana u sredini dvorishta je mozda i pokvarena.Na zapadu se vidi "
     "groblje,na istoku stara radionica,a na severu je ulaz u kucu.Izgleda kao da ce se kuca svakog "
     "trenutka srushiti.")},
     {.north = 1, .south = 1, .east = 1, .west = 1}, picture::courtyard},
};

// The unguarded rule is the fallback. With slabMoved 1 the later rule is drawn instead, adding the
// way down to the crypt that lies below at the same x and y.
const RoomRule graveyardRules[] = {
    {place::graveyard, nullptr, text::mark("Groblje"), {kGraveyardText}, {.east = 1}, picture::graveyard},
    {place::graveyard, [](const GameState& s) { return s.slabMoved == 1; }, text::mark("Groblje"),
     {kGraveyardText, text::mark("Kamena ploca velikog groba je pomerena i mogu da se spustim dole u rupu.")},
     {.east = 1, .down = 1}, picture::graveyard},
};

// The guards are exact complements on boat.carried, so exactly one version holds in any state and
// their order makes no difference.
const RoomRule workshopRules[] = {
    {place::workshop, [](const GameState& s) { return !s.boat.carried; }, text::mark("Radionica"),
     {kWorkshopText, text::mark("U uglu lezi izduvan gumeni chamac.")}, {.west = 1}, picture::workshop},
    {place::workshop, [](const GameState& s) { return s.boat.carried; }, text::mark("Radionica"), {kWorkshopText},
     {.west = 1}, picture::workshop},
};

// West and east lead, by place, to the forest edge and the gallows; there is no north exit,
// although the corridor above lies on floor 2.
const RoomRule backyardRules[] = {
    {place::backyard, nullptr, text::mark("Straznje dvoriste"),
     {text::mark("Nalazim se u dvoristu iza kuce.Svuda okolo je mrachna mochvara,ali je zemlja ovde suva i tvrda.")},
     {.south = 1, .east = 1, .west = 1}, picture::backyard},
};

// The guards are complements on axe.carried, so one version always holds: the one with the axe
// sentence shows while the axe is still in the stump.
const RoomRule forestEdgeRules[] = {
    {place::forestEdge, [](const GameState& s) { return s.axe.carried; }, text::mark("Ivica shume"), {kStumpsText, kWatchedText},
     {.east = 1}, picture::forestEdge},
    {place::forestEdge, [](const GameState& s) { return !s.axe.carried; }, text::mark("Ivica shume"),
     {kStumpsText, text::mark("U jednom panju je zabodena sekira."), kWatchedText}, {.east = 1}, picture::forestEdge},
};

// The guards test for monkHangs and ropeCut only; in any other gallows state no rule holds. The
// rope sentence has a guard of its own, so this version drops it once the rope is carried without
// needing a third rule.
const RoomRule gallowsRules[] = {
    {place::gallows, [](const GameState& s) { return s.gallows.state == Gallows::State::monkHangs; }, text::mark("Litica(veshala)"),
     {text::mark("Naisao sam na vesala...telo starog monaha jos uvek visi...")}, {.west = 1},
     picture::gallowsMonkHanging},
    {place::gallows, [](const GameState& s) { return s.gallows.state == Gallows::State::ropeCut; }, text::mark("Litica(veshala)"),
     {text::mark("Stojim kod onih prokletih veshala.Telo monaha lezi dole."),
      {text::mark("Odseceni konopac je oko svestenikovog vrata."), [](const GameState& s) { return !s.rope.carried; }}},
     {.west = 1}, picture::gallowsRopeCut},
};

}  // namespace

namespace rooms {
// These seven rooms keep the default haunt, nullopt, so no monster is ever in them.
const Room pier{pierRules}, gate{gateRules}, courtyard{courtyardRules}, graveyard{graveyardRules},
    workshop{workshopRules}, forestEdge{forestEdgeRules}, gallows{gallowsRules};
// The monk's ghost strikes at no one: he only bars the way (Game::ghostBars).
const Room backyard{backyardRules, Haunt{Monster::ghost, [](const GameState& s) { return s.monkAtRest == 0; }}};
}  // namespace rooms
// clang-format on
