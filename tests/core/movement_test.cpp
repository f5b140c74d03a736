// Moving through the world: plain steps, closed ways, and the four special places.
#include "ActionFixture.h"

#include <map>

namespace {

// One press from one place: given, if not null, adjusts the state before the press; refreshed says
// whether the press is expected to run a refresh.
struct MoveCase {
    const char* what;
    Position from;
    void (*given)(GameState&);
    Button act;
    Strings messages;
    Position to;
    bool refreshed;
};

// The rope alone, for the case where the cellar stays too dark.
void rope(GameState& s) { s.rope.carried = true; }
// Rope and a lit candlestick, which the cases below need to reach the cellar or climb out of it.
void ropeAndCandle(GameState& s) { s.rope.carried = s.candlestick.lit = true; }
void monkAtRest(GameState& s) { s.monkAtRest = 1; }

// Shared by several cases below, so each must match the game's message text exactly.
const std::string kGhost = "Duh te nekako ne pushta da prodjesh.Gleda te kao da ochekuje neshto.";
const std::string kBroken = "Stepenishte je oshteceno i ne moze se njime sici do dole";
const std::string kRope = "Oprezno iz uz puno napora si se spustio konopcem na dole...";

// Cases marked "no press" and "nothing" both leave the hero where he was without a refresh; the
// messages column tells apart the ones that speak.
const MoveCase kMoves[] = {
    {"pier north", place::pier, nullptr, Button::North, {}, place::gate, true},
    {"gate south", place::gate, nullptr, Button::South, {}, place::pier, true},
    {"courtyard west", place::courtyard, nullptr, Button::West, {}, place::graveyard, true},
    {"courtyard east", place::courtyard, nullptr, Button::East, {}, place::workshop, true},
    {"front door",
     place::courtyard,
     nullptr,
     Button::North,
     {"Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!"},
     place::hall,
     true},
    {"north where closed: no press", place::bathroom, nullptr, Button::North, {}, place::bathroom, false},
    {"west where closed: no press", place::diningRoom, nullptr, Button::West, {}, place::diningRoom, false},
    {"east where closed: no press", place::gallows, nullptr, Button::East, {}, place::gallows, false},
    {"south where closed: nothing", place::hall, nullptr, Button::South, {}, place::hall, false},
    {"up where closed: nothing", place::pier, nullptr, Button::Up, {}, place::pier, false},
    {"ghost bars the west", place::backyard, nullptr, Button::West, {kGhost}, place::backyard, false},
    {"ghost bars the east", place::backyard, nullptr, Button::East, {kGhost}, place::backyard, false},
    {"monk at rest: west", place::backyard, monkAtRest, Button::West, {}, place::forestEdge, true},
    {"monk at rest: east", place::backyard, monkAtRest, Button::East, {}, place::gallows, true},
    {"the ghost does not bar the south", place::backyard, nullptr, Button::South, {}, place::hall, true},
    {"hall up", place::hall, nullptr, Button::Up, {}, place::landing, true},
    {"stairs no rope", place::hall, nullptr, Button::Down, {kBroken}, place::hall, true},
    {"stairs no rope, candle lit",
     place::hall,
     [](GameState& s) { s.candlestick.lit = true; },
     Button::Down,
     {kBroken},
     place::hall,
     true},
    {"stairs rope, candle out",
     place::hall,
     rope,
     Button::Down,
     {kRope, "Isuvishe je mrachno tamo dole...bojim se!", "Vratio si se gore."},
     place::hall,
     true},
    {"stairs rope and candle", place::hall, ropeAndCandle, Button::Down, {kRope}, place::cellar, true},
    {"upstairs down to the hall", place::landing, nullptr, Button::Down, {}, place::hall, true},
    {"cellar up with the rope",
     place::cellar,
     ropeAndCandle,
     Button::Up,
     {"Hitro kao machka si se uspuzao uz konpac"},
     place::hall,
     true},
    {"cellar up without it", place::cellar, nullptr, Button::Up, {}, place::hall, true},
    {"cellar south, wall broken",
     place::cellar,
     [](GameState& s) { s.wallBroken = 1; },
     Button::South,
     {},
     place::passage,
     true},
    {"graveyard down, slab moved",
     place::graveyard,
     [](GameState& s) { s.slabMoved = 1; },
     Button::Down,
     {},
     place::crypt,
     true},
    {"crypt up, slab moved",
     place::crypt,
     [](GameState& s) { s.slabMoved = 1; },
     Button::Up,
     {},
     place::graveyard,
     true},
    {"servants' room north, one way", place::servantsRoom, nullptr, Button::North, {}, place::guestRoom, true},
};

}  // namespace

class Movement : public ActionFixture {};

// placeIn sets up every case anew, so no case depends on where the one before left the hero.
TEST_F(Movement, StepsAndSpecialPlaces) {
    for (const MoveCase& c : kMoves) {
        placeIn(c.from, c.given);
        press(c.act);
        EXPECT_EQ(messages(), c.messages) << c.what;
        EXPECT_EQ((Position{s.x, s.y, s.floor}), c.to) << c.what;
        EXPECT_EQ(refreshed(), c.refreshed) << c.what;
    }
}

// The moves' table tells a front end where an open exit leads (to fetch
// the room's picture ahead); each press must take the hero just there.
TEST_F(Movement, EachMoveGoesWhereItsTableSays) {
    // One start per button where that button's exit is open; at() throws if kMoves holds a button
    // missing from this map.
    const std::map<Button, Position> plainFrom = {
        {Button::North, place::pier},     {Button::South, place::gate}, {Button::West, place::courtyard},
        {Button::East, place::courtyard}, {Button::Up, place::hall},    {Button::Down, place::landing},
    };
    for (const Game::Move& move : Game::kMoves) {
        const Position from = plainFrom.at(move.button);
        placeIn(from, nullptr);
        // move.exit is a pointer to a GameState member, so this reads the exit field that the move
        // needs and stops if the start does not have it open.
        ASSERT_EQ(s.*move.exit, 1) << static_cast<int>(move.button);
        game.press(move.button);
        // The destination is the start plus the move's step on each axis; for example, North from
        // the pier lands at the pier's x plus step.x, and so on.
        EXPECT_EQ((Position{s.x, s.y, s.floor}),
                  (Position{from.x + move.step.x, from.y + move.step.y, from.floor + move.step.floor}))
            << static_cast<int>(move.button);
    }
}

TEST_F(Movement, FrontDoorSlamsWithItsSoundsScareAndMusicThenTheHall) {
    placeIn(place::courtyard, nullptr);
    press(Button::North);
    // Order matters: the door's sound, the scare picture, the message, then the two sounds after
    // it and the refresh last.
    const Strings expected = {
        "play /zvuk/vrata.wav mode 0",
        "portrait: /resursi/strah.gif",
        "message: Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!",
        "play /zvuk/poz.wav mode 0",
        "play /pozadina.wav mode 9",
        "title: Ulazni hol",  // the refresh comes last
    };
    // Checked first so that the slice below never reaches past the end of the log.
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(Strings(log.begin(), log.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(view.title, "Ulazni hol");
    // After the slam the hall's south exit must be disabled.
    EXPECT_FALSE(view.isEnabled(Button::South));  // no way back out
}

TEST_F(Movement, GhostLeavesScreenAndPortraitAlone) {
    placeIn(place::backyard, nullptr);
    game.press(Button::Portrait);
    // The portrait click's own log entry is cleared, so only the ghost's press remains to be
    // compared.
    log.clear();
    press(Button::West);
    EXPECT_EQ(log, (Strings{"message: Duh te nekako ne pushta da prodjesh.Gleda te kao da ochekuje neshto."}));
    // The ghost's refusal leaves the clicked portrait in place.
    EXPECT_EQ(view.portrait, "/resursi/ludak.gif");
}

TEST_F(Movement, KrajPlaysTheTitleMusicOnceAndGoesBackToTheTitle) {
    placeIn(place::library, [](GameState& s) { s.dagger.carried = true; });
    const GameState before = s;
    game.press(Button::Quit);
    EXPECT_EQ(log, (Strings{"play /klavir.wav mode 1", "back to title"}));
    // Quitting goes back to the title without changing any field of the state, and the game is not
    // counted as ended.
    EXPECT_TRUE(s == before);
    EXPECT_FALSE(game.ended());
}

TEST_F(Movement, PortraitClickLastsThroughALookAround) {
    placeIn(place::pier, nullptr);
    game.press(Button::Portrait);
    EXPECT_EQ(log, (Strings{"portrait: /resursi/ludak.gif"}));
    // A look-around runs the room's refresh, yet the portrait the player clicked stays shown.
    press(Button::LookAround);
    EXPECT_EQ(view.portrait, "/resursi/ludak.gif");
    EXPECT_EQ(view.title, "Pristaniste");
}
