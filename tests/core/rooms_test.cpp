// Every room of the world and every version of it, as the refresh draws it.
#include "world/Rooms.h"
#include "support/CoreFixture.h"

#include <cctype>
#include <functional>

// clang-format off

namespace {

struct RoomCase {
    // Names the case in test output and, with every non-alphanumeric character turned into '_', in
    // the generated test name, so rows must stay distinct after that mapping because parameterized
    // test names have to be unique.
    const char* what;
    Position at;
    // Runs after the test has put the tub and the gallows in their fresh-game states, so a row can
    // override those two defaults as well as set anything else; `none` leaves the defaults as they
    // are.
    std::function<void(GameState&)> flags;
    const char* title;
    const char* opens;     // the description begins so
    const char* contains;  // and holds this
    // Checked only when its first character is not the terminator, so an empty string skips the
    // check and never has to be absent from the text.
    const char* lacks;     // and not this ("" when nothing to rule out)
    // Compared exactly with view.roomPicture, path and file name included.
    const char* picture;
    // Compared as one whole string with view.enabledButtons(), so the order of the names and the
    // single spaces between them both matter.
    const char* buttons;
};

// Flag setter for rows that draw a room with only the defaults the test sets.
void none(GameState&) {}

// Several rows share a place, one per version of that room. Rows that take an item away drop its
// sentence, and the sentences around it join with no space: "forest edge, axe there" holds
// "panjeva.U jednom panju je zabodena sekira.Jeza", while "axe taken" holds "panjeva.Jeza" and
// must lack "sekira". The library row is the only one drawn with wizardDead set.
const RoomCase kRooms[] = {
    {"pier", place::pier, none, "Pristaniste", "Nalazim se na pristanistu usred mocvare.", "mocvare.", "",
     "/resursi/most.jpg", "Command1"},
    {"gate", place::gate, none, "Ispred kuce", "Naisao sam na nekakvo imanje.", "kapije", "",
     "/resursi/kapija.jpg", "Command1 Command3"},
    {"courtyard", place::courtyard, none, "Dvoriste",
     "Stojim na mestu gde ochigledno odavno ljudska noga nije krochila.", "fontana", "",
     "/resursi/dvoriste1.jpg", "Command1 Command2 Command3 Command4"},
    {"graveyard", place::graveyard, none, "Groblje",
     "Stojim u sred nechega sto bi se moglo nazvati nekropolom.", "kupolu.", "ploca",
     "/resursi/groblje.jpg", "Command4"},
    {"graveyard, slab moved", place::graveyard, [](GameState& s) { s.slabMoved = 1; }, "Groblje",
     "Stojim u sred nechega sto bi se moglo nazvati nekropolom.", "ploca", "",
     "/resursi/groblje.jpg", "Command4 Command6"},
    {"workshop, boat there", place::workshop, none, "Radionica",
     "Stara,istrosena radionica je na kraju svog postojanja.", "chamac", "", "/resursi/radionica.jpg",
     "Command2"},
    {"workshop, boat taken", place::workshop, [](GameState& s) { s.boat.carried = true; }, "Radionica",
     "Stara,istrosena radionica je na kraju svog postojanja.", "dasaka", "chamac",
     "/resursi/radionica.jpg", "Command2"},
    {"backyard", place::backyard, none, "Straznje dvoriste", "Nalazim se u dvoristu iza kuce.", "mochvara",
     "", "/resursi/izakuce.jpg", "Command2 Command3 Command4"},
    {"forest edge, axe there", place::forestEdge, none, "Ivica shume", "Odavde su nabavljali drva za potpalu.",
     "panjeva.U jednom panju je zabodena sekira.Jeza", "", "/resursi/drva.jpg", "Command4"},
    {"forest edge, axe taken", place::forestEdge, [](GameState& s) { s.axe.carried = true; }, "Ivica shume",
     "Odavde su nabavljali drva za potpalu.", "panjeva.Jeza", "sekira", "/resursi/drva.jpg", "Command4"},
    {"gallows, monk hanging", place::gallows, [](GameState& s) { s.gallows.state = Gallows::State::monkHangs; }, "Litica(veshala)",
     "Naisao sam na vesala...telo starog monaha jos uvek visi...", "visi...", "konopac",
     "/resursi/vesala.jpg", "Command2"},
    {"gallows, rope cut", place::gallows, [](GameState& s) { s.gallows.state = Gallows::State::ropeCut; }, "Litica(veshala)",
     "Stojim kod onih prokletih veshala.Telo monaha lezi dole.",
     "dole.Odseceni konopac je oko svestenikovog vrata.", "", "/resursi/vesala1.jpg", "Command2"},
    {"gallows, rope taken", place::gallows,
     [](GameState& s) {
         // The Take cases let the rope be taken only once it is cut, so this version sets both the
         // cut state and the carried flag.
         s.gallows.state = Gallows::State::ropeCut;
         s.rope.carried = true;
     },
     "Litica(veshala)", "Stojim kod onih prokletih veshala.Telo monaha lezi dole.", "lezi dole.",
     "konopac", "/resursi/vesala1.jpg", "Command2"},
    {"hall", place::hall, none, "Ulazni hol",
     "Nalazim se u ogromnoj dvorani koja je nekada sluzila za balove i prijeme gostiju.", "slike", "",
     "/resursi/hol.jpg", "Command1 Command2 Command4 Command5 Command6"},
    {"dining room", place::diningRoom, none, "Trpezarija", "Ovde se nekada obedovalo.", "pacov", "",
     "/resursi/kuhinja1.jpg", "Command4"},
    {"dining room, dagger taken", place::diningRoom, [](GameState& s) { s.dagger.carried = true; }, "Trpezarija",
     "Ovde se nekada obedovalo.", "police", "", "/resursi/kuhinja2.jpg", "Command4"},
    {"bathroom, tub full", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::full; }, "Kupatilo",
     "Nekada sjajno i blestavo kupatilo sada je u stanju propadanja.", "kadu.", "",
     "/resursi/kupatilo.jpg", "Command2"},
    {"bathroom, tub drained", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::drained; }, "Kupatilo",
     "Nekada sjajno i blestavo kupatilo sada je u stanju propadanja.", "kadu.", "",
     "/resursi/kupatilo1.jpg", "Command2"},
    {"bathroom, ring taken", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::ringTaken; }, "Kupatilo",
     "Nekada sjajno i blestavo kupatilo sada je u stanju propadanja.", "kadu.", "",
     "/resursi/kupatilo.jpg", "Command2"},
    {"landing", place::landing, none, "Stepenishte2", "Stojim na kraju hodnika,pored stepenishta na drugom spratu.",
     "spratu.", "", "/resursi/hodnik1.jpg", "Command1 Command2 Command4 Command6"},
    {"bedroom", place::bedroom, none, "Spavaca soba", "Ovo mora da je bila spavaca soba.", "orman", "",
     "/resursi/bracnikrevet1.jpg", "Command4"},
    {"servants' room", place::servantsRoom, none, "Soba za poslugu",
     "Neverovatan smrad sobaricinog lesha ispunio je sobu.", "kaput", "", "/resursi/sobarica.jpg",
     "Command1 Command2"},
    {"corridor", place::corridor, none, "Hodnik",
     "Nalazim se u severnom delu hodnika.Na severu je prostorija ispunjena razlichitim trofejima.",
     "trofejima.", "", "/resursi/hodnik2.jpg", "Command1 Command2 Command3 Command4"},
    {"living room", place::livingRoom, none, "Dnevna soba",
     "Sav namestaj u ovoj sobi je prekriven prashinom i pauchinom.", "BIBLIOTEKA", "",
     "/resursi/kamin.jpg", "Command1 Command4"},
    {"guest room, candlestick there", place::guestRoom, none, "Gostinjska soba",
     "Mala sobica sa sharenim zidovima i zavesama.", "spavati!Na stolici stoji svecnjak", "",
     "/resursi/gost.jpg", "Command2"},
    {"guest room, candlestick taken", place::guestRoom, [](GameState& s) { s.candlestick.carried = true; },
     "Gostinjska soba", "Mala sobica sa sharenim zidovima i zavesama.", "spavati!", "svecnjak",
     "/resursi/gost.jpg", "Command2"},
    {"trophy room", place::trophyRoom, none, "Trofejna soba", "U ovoj ogromnoj prostoriji se moze videti svashta.",
     "glave", "", "/resursi/trofej.jpg", "Command3"},
    {"library", place::library, [](GameState& s) { s.wizardDead = 1; }, "Biblioteka",
     "Nalazim se u staroj,prasnjavoj biblioteci.", "mesechina", "", "/resursi/biblioteka.jpg",
     "Command3"},
    {"cellar, wall whole, shovel there", place::cellar, none, "Podrum",
     "Mrachog li podruma...jak osecaj budji i vlage mi izaziva astmu",
     "napukaoU gomili krsha vidim zardjalu lopatu.", "", "/resursi/podrum1.jpg", "Command5"},
    {"cellar, wall whole, shovel taken", place::cellar, [](GameState& s) { s.shovel.carried = true; }, "Podrum",
     "Mrachog li podruma...jak osecaj budji i vlage mi izaziva astmu", "napukao", "lopatu",
     "/resursi/podrum1.jpg", "Command5"},
    {"cellar, wall broken, shovel there", place::cellar, [](GameState& s) { s.wallBroken = 1; }, "Podrum",
     "Mrachog li podruma...jak osecaj budji i vlage mi izaziva astmu",
     "mrak.U gomili krsha vidim zardjalu lopatu.", "napukao", "/resursi/podrum1.jpg",
     "Command3 Command5"},
    {"secret passage", place::passage, none, "Tajni prolaz",
     "Nalazim se u hladnome prolazu prepunom mrtvih pacova.", "krvlju", "", "/resursi/prolaz.jpg",
     "Command1 Command2"},
    {"crypt", place::crypt, none, "Kripta", "Nalazim se u nekakvoj hladnoj grobnici.", "kovcheg", "",
     "/resursi/kripta.jpg", "Command4"},
    {"crypt, slab moved", place::crypt, [](GameState& s) { s.slabMoved = 1; }, "Kripta",
     "Nalazim se u nekakvoj hladnoj grobnici.", "kovcheg", "", "/resursi/kripta1.jpg",
     "Command4 Command5"},
};


// Names the case in test output instead of dumping its bytes.
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.what; }

}  // namespace

// Each row of kRooms becomes one test. CoreFixture supplies the state `s`, the `game`, the `view`
// it draws into and placeHero.
class RoomTest : public CoreFixture, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomTest, RefreshDrawsTheRoom) {
    const RoomCase& c = GetParam();
    // What a fresh game leaves, then the case's own flags.
    s.tub.state = Tub::State::full;
    // The flags run after these two defaults, so rows such as "bathroom, tub drained" or "gallows,
    // rope cut" replace them.
    s.gallows.state = Gallows::State::monkHangs;
    c.flags(s);
    placeHero(c.at);

    // The one drawing step; every expectation below reads only what this refresh left in the view.
    game.runRefresh();

    EXPECT_EQ(view.title, c.title);
    // rfind with start position 0 can only match at index 0, so this is a prefix test. On failure
    // the whole description is streamed.
    EXPECT_EQ(view.description.rfind(c.opens, 0), 0u) << view.description;
    // The fragment may sit anywhere in the text, including right after the opening.
    EXPECT_NE(view.description.find(c.contains), std::string::npos) << view.description;
    if (*c.lacks) {
        EXPECT_EQ(view.description.find(c.lacks), std::string::npos) << view.description;
    }
    // The picture can change while the title and opening stay the same, as with the two
    // dining-room rows or the three bathroom rows.
    EXPECT_EQ(view.roomPicture, c.picture);
    EXPECT_EQ(view.enabledButtons(), c.buttons);
}

// The fourth argument builds each test's name from the row's `what` instead of its index.
INSTANTIATE_TEST_SUITE_P(World, RoomTest, ::testing::ValuesIn(kRooms),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             std::string n;
                             // Each character maps to one output character, so "graveyard, slab
                             // moved" becomes "graveyard__slab_moved". The comma and the space
                             // each turn into '_'.
                             for (const char* p = info.param.what; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             // The cast to unsigned char keeps std::isalnum defined for bytes
                             // above 0x7F.
                             return n;
                         });

// Walks every room in rooms::all(). Each room must have at least one rule, each rule must sit at
// the room's own position, and no position may be used twice. The expected count of 22 matches the
// distinct places the kRooms table above uses.
TEST(Catalogue, HoldsTwentyTwoRoomsAtDistinctPlaces) {
    std::vector<Position> seen;
    for (const Room& room : rooms::all()) {
        // An ASSERT, so an empty room ends the test here instead of reaching rules.front() below.
        ASSERT_FALSE(room.rules.empty());
        // Iterating a Room yields its RoomRules. Every version of a room has to carry the same
        // position as the room.
        for (const RoomRule& rule : room) EXPECT_EQ(rule.at, room.at()) << rule.title;
        // A linear scan over the positions already seen, using only Position's operator==, so the
        // check is quadratic in the number of rooms.
        for (const Position& p : seen) EXPECT_FALSE(p == room.at()) << room.rules.front().title;
        seen.push_back(room.at());
    }
    // Counts the rooms that passed the loop, one push per room.
    EXPECT_EQ(seen.size(), 22u);
}

// For every rule of every room, each exit flagged open must lead to a position that some room
// occupies. Closed exits are not checked at all.
TEST(Catalogue, EveryOpenExitLeadsIntoARoom) {
    auto roomAt = [](Position p) {
        for (const Room& room : rooms::all())
            if (room.at() == p) return true;
        // Also the result when rooms::all() is empty.
        return false;
    };
    for (const Room& room : rooms::all())
        for (const RoomRule& rule : room) {
            // Neighbours follow fixed steps: north is y+1, south is y-1, east is x+1, west is x-1,
            // up is floor+1 and down is floor-1. A rule at (2,0,1) with north open therefore needs
            // a room at (2,1,1).
            const Position p = rule.at;
            const struct {
                // Any nonzero value counts as open.
                int open;
                Position to;
                const char* way;
            } ways[] = {
                {rule.exits.north, {p.x, p.y + 1, p.floor}, "north"},
                {rule.exits.south, {p.x, p.y - 1, p.floor}, "south"},
                {rule.exits.east, {p.x + 1, p.y, p.floor}, "east"},
                {rule.exits.west, {p.x - 1, p.y, p.floor}, "west"},
                {rule.exits.up, {p.x, p.y, p.floor + 1}, "up"},
                {rule.exits.down, {p.x, p.y, p.floor - 1}, "down"},
            };
            for (const auto& w : ways) {
                if (w.open) {
                    // The failure names both the rule's title and the direction, because one room
                    // can have several rules with different exits.
                    EXPECT_TRUE(roomAt(w.to)) << rule.title << " " << w.way;
                }
            }
        }
}

// Joins each rule's title and all its description parts, then requires every byte to be below
// 0x80, that is plain 7-bit ASCII. Any UTF-8 encoded diacritic uses bytes of 0x80 and above, so it
// fails here.
TEST(Catalogue, TextsUseNoDiacritics) {
    for (const Room& room : rooms::all())
        for (const RoomRule& rule : room) {
            std::string all(rule.title);
            for (const Part& part : rule.description) all += part.text;
            // Reading the bytes as unsigned char makes high bytes compare as 0x80 to 0xFF instead
            // of as negative values that would pass.
            for (unsigned char c : all) EXPECT_LT(c, 0x80u) << rule.title;
        }
}
// clang-format on
