// Moving through the world: plain steps, closed ways, and the four special places.
#include "ActionFixture.h"

#include <map>

namespace {

struct MoveCase {
    const char* what;
    Position from;
    void (*given)(GameState&);
    Button act;
    Strings messages;
    Position to;
    bool refreshed;
};

void rope(GameState& s) { s.rope.carried = true; }
void ropeAndCandle(GameState& s) { s.rope.carried = s.candlestick.lit = true; }
void monkAtRest(GameState& s) { s.monkAtRest = 1; }

const std::string kGhost = "Duh te nekako ne pushta da prodjesh.Gleda te kao da ochekuje neshto.";
const std::string kBroken = "Stepenishte je oshteceno i ne moze se njime sici do dole";
const std::string kRope = "Oprezno iz uz puno napora si se spustio konopcem na dole...";

const MoveCase kMoves[] = {
    {"pier north", {2, 0, 1}, nullptr, Button::North, {}, {2, 1, 1}, true},
    {"gate south", {2, 1, 1}, nullptr, Button::South, {}, {2, 0, 1}, true},
    {"courtyard west", {2, 2, 1}, nullptr, Button::West, {}, {1, 2, 1}, true},
    {"courtyard east", {2, 2, 1}, nullptr, Button::East, {}, {3, 2, 1}, true},
    {"front door",
     {2, 2, 1},
     nullptr,
     Button::North,
     {"Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!"},
     {2, 3, 1},
     true},
    {"north where closed: no press", {3, 3, 1}, nullptr, Button::North, {}, {3, 3, 1}, false},
    {"west where closed: no press", {1, 3, 1}, nullptr, Button::West, {}, {1, 3, 1}, false},
    {"east where closed: no press", {3, 4, 1}, nullptr, Button::East, {}, {3, 4, 1}, false},
    {"south where closed: nothing", {2, 3, 1}, nullptr, Button::South, {}, {2, 3, 1}, false},
    {"up where closed: nothing", {2, 0, 1}, nullptr, Button::Up, {}, {2, 0, 1}, false},
    {"ghost bars the west", {2, 4, 1}, nullptr, Button::West, {kGhost}, {2, 4, 1}, false},
    {"ghost bars the east", {2, 4, 1}, nullptr, Button::East, {kGhost}, {2, 4, 1}, false},
    {"monk at rest: west", {2, 4, 1}, monkAtRest, Button::West, {}, {1, 4, 1}, true},
    {"monk at rest: east", {2, 4, 1}, monkAtRest, Button::East, {}, {3, 4, 1}, true},
    {"the ghost does not bar the south", {2, 4, 1}, nullptr, Button::South, {}, {2, 3, 1}, true},
    {"hall up", {2, 3, 1}, nullptr, Button::Up, {}, {2, 3, 2}, true},
    {"stairs no rope", {2, 3, 1}, nullptr, Button::Down, {kBroken}, {2, 3, 1}, true},
    {"stairs no rope, candle lit",
     {2, 3, 1},
     [](GameState& s) { s.candlestick.lit = true; },
     Button::Down,
     {kBroken},
     {2, 3, 1},
     true},
    {"stairs rope, candle out",
     {2, 3, 1},
     rope,
     Button::Down,
     {kRope, "Isuvishe je mrachno tamo dole...bojim se!", "Vratio si se gore."},
     {2, 3, 1},
     true},
    {"stairs rope and candle", {2, 3, 1}, ropeAndCandle, Button::Down, {kRope}, {2, 3, 0}, true},
    {"upstairs down to the hall", {2, 3, 2}, nullptr, Button::Down, {}, {2, 3, 1}, true},
    {"cellar up with the rope",
     {2, 3, 0},
     ropeAndCandle,
     Button::Up,
     {"Hitro kao machka si se uspuzao uz konpac"},
     {2, 3, 1},
     true},
    {"cellar up without it", {2, 3, 0}, nullptr, Button::Up, {}, {2, 3, 1}, true},
    {"cellar south, wall broken",
     {2, 3, 0},
     [](GameState& s) { s.wallBroken = 1; },
     Button::South,
     {},
     {2, 2, 0},
     true},
    {"graveyard down, slab moved", {1, 2, 1}, [](GameState& s) { s.slabMoved = 1; }, Button::Down, {}, {1, 2, 0}, true},
    {"crypt up, slab moved", {1, 2, 0}, [](GameState& s) { s.slabMoved = 1; }, Button::Up, {}, {1, 2, 1}, true},
    {"servants' room north, one way", {3, 3, 2}, nullptr, Button::North, {}, {3, 4, 2}, true},
};

}  // namespace

class Movement : public ActionFixture {};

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
    const std::map<Button, Position> plainFrom = {
        {Button::North, {2, 0, 1}}, {Button::South, {2, 1, 1}}, {Button::West, {2, 2, 1}},
        {Button::East, {2, 2, 1}},  {Button::Up, {2, 3, 1}},    {Button::Down, {2, 3, 2}},
    };
    for (const Game::Move& move : Game::kMoves) {
        const Position from = plainFrom.at(move.button);
        placeIn(from, nullptr);
        ASSERT_EQ(s.*move.exit, 1) << static_cast<int>(move.button);
        game.press(move.button);
        EXPECT_EQ((Position{s.x, s.y, s.floor}),
                  (Position{from.x + move.step.x, from.y + move.step.y, from.floor + move.step.floor}))
            << static_cast<int>(move.button);
    }
}

TEST_F(Movement, FrontDoorSlamsWithItsSoundsScareAndMusicThenTheHall) {
    placeIn({2, 2, 1}, nullptr);
    press(Button::North);
    const Strings expected = {
        "play /zvuk/vrata.wav mode 0",
        "portrait: /resursi/strah.gif",
        "message: Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!",
        "play /zvuk/poz.wav mode 0",
        "play /pozadina.wav mode 9",
        "title: Ulazni hol",  // the refresh comes last
    };
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(Strings(log.begin(), log.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(view.title, "Ulazni hol");
    EXPECT_FALSE(view.isEnabled(Button::South));  // no way back out
}

TEST_F(Movement, GhostLeavesScreenAndPortraitAlone) {
    placeIn({2, 4, 1}, nullptr);
    game.press(Button::Portrait);
    log.clear();
    press(Button::West);
    EXPECT_EQ(log, (Strings{"message: Duh te nekako ne pushta da prodjesh.Gleda te kao da ochekuje neshto."}));
    EXPECT_EQ(view.portrait, "/resursi/ludak.gif");
}

TEST_F(Movement, KrajPlaysTheTitleMusicOnceAndGoesBackToTheTitle) {
    placeIn({1, 5, 2}, [](GameState& s) { s.dagger.carried = true; });
    const GameState before = s;
    game.press(Button::Quit);
    EXPECT_EQ(log, (Strings{"play /klavir.wav mode 1", "back to title"}));
    EXPECT_TRUE(s == before);
    EXPECT_FALSE(game.ended());
}

TEST_F(Movement, PortraitClickLastsThroughALookAround) {
    placeIn({2, 0, 1}, nullptr);
    game.press(Button::Portrait);
    EXPECT_EQ(log, (Strings{"portrait: /resursi/ludak.gif"}));
    press(Button::LookAround);
    EXPECT_EQ(view.portrait, "/resursi/ludak.gif");
    EXPECT_EQ(view.title, "Pristaniste");
}
