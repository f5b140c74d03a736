/*
 * Defines the eleven rooms of the house, on the ground floor and upstairs, each drawn from its own
 * rule list. Most have one unguarded rule. The dining room and bathroom pair an unguarded fallback
 * with a later guarded rule that changes only the picture. The guest room splits on the
 * candlestick with complementary guards. The library is haunted by the wizard while wizardDead is
 * 0, and he strikes after the room is drawn.
 */
#include "Pictures.h"
#include "Places.h"
#include "Rooms.h"

// clang-format off

namespace {

// Shared by both dining room versions, which differ only in their picture.
constexpr std::string_view kDiningRoomText = text::mark(
    "Ovde se nekada obedovalo.Domacin je sedeo na chelu stola,a gosti sa strane.Pokoji pacov s "
    "vremena na vreme protrchi ispod stola trazeci hranu.Po zidovima vise police sa posudjem.");

// Shared by both bathroom versions; draining the tub changes the picture, not the words.
constexpr std::string_view kBathroomText = text::mark(
    "Nekada sjajno i blestavo kupatilo sada je u stanju propadanja.Plochice su polomljene,a iz "
    "zidova vire cevi i zemlja.Vidim kadu.");

// Opens both guest room versions; the candlestick sentence follows it only while the candlestick
// isn't carried.
constexpr std::string_view kGuestRoomText = text::mark(
    "Mala sobica sa sharenim zidovima i zavesama.Krevet,orman i mali stochic su glavni namestaj."
    "Ovde su nekada gosti sanjali slatke snove.U ovoj prokletoj kuci vishe niko nikada nece mirno "
    "spavati!");

// By place, the bathroom lies east, the dining room west, the landing above and the cellar below.
// North leads to the backyard at y 4, since the corridor at that y is upstairs.
const RoomRule hallRules[] = {
    {place::hall, nullptr, text::mark("Ulazni hol"),
     {text::mark("Nalazim se u ogromnoj dvorani koja je nekada sluzila za balove i prijeme gostiju.Sada ulaznim "
     "holom vlada sumorna tishina,a stare slike prekrivene prashinom josh uvek govore ko je nekada "
     "mozda ovde ziveo.")},
     {.north = 1, .east = 1, .west = 1, .up = 1, .down = 1}, picture::hall},
};

// Both rules hold once the dagger is carried, and the later one wins, so from then on the room
// shows the picture without the dagger.
const RoomRule diningRoomRules[] = {
    {place::diningRoom, nullptr, text::mark("Trpezarija"), {kDiningRoomText}, {.east = 1}, picture::diningRoomDaggerOnPlate},
    {place::diningRoom, [](const GameState& s) { return s.dagger.carried; }, text::mark("Trpezarija"), {kDiningRoomText},
     {.east = 1}, picture::diningRoomDaggerTaken},
};

// While the tub isn't drained only the unguarded rule holds; once it is drained the later rule
// overrides it.
const RoomRule bathroomRules[] = {
    {place::bathroom, nullptr, text::mark("Kupatilo"), {kBathroomText}, {.west = 1}, picture::bathroomTubFull},
    {place::bathroom, [](const GameState& s) { return s.tub.state == Tub::State::drained; }, text::mark("Kupatilo"), {kBathroomText},
     {.west = 1}, picture::bathroomTubDrained},
};

// Neighbours by place: the corridor to the north, the servants' room to the east, the bedroom to
// the west, and the hall below.
const RoomRule landingRules[] = {
    {place::landing, nullptr, text::mark("Stepenishte2"), {text::mark("Stojim na kraju hodnika,pored stepenishta na drugom spratu.")},
     {.north = 1, .east = 1, .west = 1, .down = 1}, picture::landing},
};

const RoomRule bedroomRules[] = {
    {place::bedroom, nullptr, text::mark("Spavaca soba"),
     {text::mark("Ovo mora da je bila spavaca soba.Veliki brachni krevet zauzima veci deo sobe,a pored ulaza "
     "stoji stari klimavi orman.")},
     {.east = 1}, picture::bedroom},
};

// North leads, by place, to the guest room at x 3 and y 4 on floor 2.
const RoomRule servantsRoomRules[] = {
    {place::servantsRoom, nullptr, text::mark("Soba za poslugu"),
     {text::mark("Neverovatan smrad sobaricinog lesha ispunio je sobu.Napola raspadnut lesh sobarice sedi na sofi "
     "i drzi sopstvenu glavu u rukama.Soba je sva ispreturana,a pored ulaza visi krvavi kaput.")},
     {.north = 1, .west = 1}, picture::servantsRoom},
};

// Neighbours by place: the trophy room to the north, the landing to the south, the guest room to
// the east and the living room to the west.
const RoomRule corridorRules[] = {
    {place::corridor, nullptr, text::mark("Hodnik"),
     {text::mark("Nalazim se u severnom delu hodnika.Na severu je prostorija ispunjena razlichitim trofejima.")},
     {.north = 1, .south = 1, .east = 1, .west = 1}, picture::corridor},
};

// North leads to the library at x 1 and y 5, the door the description names BIBLIOTEKA.
const RoomRule livingRoomRules[] = {
    {place::livingRoom, nullptr, text::mark("Dnevna soba"),
     {text::mark("Sav namestaj u ovoj sobi je prekriven prashinom i pauchinom.Rojevi bubashaba gmizu iz zidova."
     "Iznad kamina visi slika otmenog gospodina,a na vratima na severu pishe BIBLIOTEKA.")},
     {.north = 1, .east = 1}, picture::livingRoom},
};

// The guards are complements on candlestick.carried, so exactly one version holds in any state.
const RoomRule guestRoomRules[] = {
    {place::guestRoom, [](const GameState& s) { return s.candlestick.carried; }, text::mark("Gostinjska soba"), {kGuestRoomText},
     {.west = 1}, picture::guestRoom},
    {place::guestRoom, [](const GameState& s) { return !s.candlestick.carried; }, text::mark("Gostinjska soba"),
     {kGuestRoomText, text::mark("Na stolici stoji svecnjak sa svecom.")}, {.west = 1}, picture::guestRoom},
};

const RoomRule trophyRoomRules[] = {
    {place::trophyRoom, nullptr, text::mark("Trofejna soba"),
     {text::mark("U ovoj ogromnoj prostoriji se moze videti svashta.Na zidovima vise preparirane glave jelena,"
     "vukova i divljih svinja,a svuda okolo stoje skulpture i slike.")},
     {.south = 1}, picture::trophyRoom},
};

// The only way out is south, to the living room.
const RoomRule libraryRules[] = {
    {place::library, nullptr, text::mark("Biblioteka"),
     {text::mark("Nalazim se u staroj,prasnjavoj biblioteci.Kroz razbijene prozore u sobu pada mesechina,a na "
     "policama je naslagano mnogo knjiga.")},
     {.south = 1}, picture::library},
};

}  // namespace

namespace rooms {
// These rooms keep the default haunt, nullopt, so no monster appears or strikes in them.
const Room hall{hallRules}, diningRoom{diningRoomRules}, bathroom{bathroomRules},
    landing{landingRules}, bedroom{bedroomRules}, servantsRoom{servantsRoomRules},
    corridor{corridorRules}, livingRoom{livingRoomRules}, guestRoom{guestRoomRules},
    trophyRoom{trophyRoomRules};
// The wizard strikes once his library is drawn, himself shown in it.
const Room library{libraryRules, Haunt{Monster::wizard, [](const GameState& s) { return s.wizardDead == 0; },
                                       Strikes::afterDrawn}};
}  // namespace rooms
// clang-format on
