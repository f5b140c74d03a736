// The order of the refresh and of a new game, where the order is the rule.
#include "support/CoreFixture.h"
#include "support/GameProbe.h"

using Strings = std::vector<std::string>;

TEST_F(CoreFixture, NewGameStartsAtThePierWithMusicFirstAndAnEmptyBackpack) {
    s.composure = 17;
    // composure is set before begin to show that a new game does not touch it.
    game.begin(false);

    // The first logged line is the music, so it plays before the room is drawn.
    EXPECT_EQ(log.front(), "play /pozadina.wav mode 9");
    EXPECT_EQ(view.title, "Pristaniste");
    EXPECT_EQ(view.enabledButtons(), "Command1");
    EXPECT_TRUE(view.backpack.empty());
    EXPECT_EQ(s.composure, 17);  // a new game leaves composure alone
    EXPECT_EQ(view.composure, 17.0f);
    EXPECT_TRUE(s.ghost.present);
    // rfind(prefix, 0) == 0 is a starts-with check; the grave's description must also run past
    // that prefix.
    EXPECT_EQ(s.tub.description.rfind("U kadi punoj krvave vode se nalazi mrtva zena", 0), 0u);
    EXPECT_EQ(s.grave.description.rfind("Stara hladna grobnica.Neko vrlo bogat bese ovde pokopan.", 0), 0u);
    EXPECT_GT(s.grave.description.size(),
              std::string("Stara hladna grobnica.Neko vrlo bogat bese ovde pokopan.").size());
}

TEST_F(CoreFixture, MusicSwitchedOffGivesSilenceInstead) {
    // begin(true) is the music switched off: a silence file is played in its place.
    game.begin(true);
    EXPECT_EQ(log.front(), "play /nista.wav mode 1");
}

TEST_F(CoreFixture, SecondGameCarriesOverWhatANewGameDoesNotReset) {
    game.begin(false);
    s.dagger.carried = s.axe.carried = s.compass.carried = s.map.carried = s.shovel.carried = true;
    s.candlestick.lit = true;
    s.vampire = Vampire::destroyed;
    s.tub.state = Tub::State::ringTaken;
    s.gallows.state = Gallows::State::ropeCut;
    s.drawerUnlocked = 1;
    placeHero(place::library);

    game.begin(false);

    // Of the five items carried, only the dagger, shovel and compass remain listed after the new
    // game; the axe and the map do not.
    EXPECT_EQ(view.backpack, (Strings{"bodez", "lopata", "kompas"}));
    EXPECT_TRUE(s.candlestick.lit);
    // A destroyed vampire is back in his coffin, and the tub and gallows are reset too.
    EXPECT_EQ(s.vampire, Vampire::inCoffin);
    EXPECT_EQ(s.tub.state, Tub::State::full);
    EXPECT_EQ(s.tub.description.rfind("U kadi punoj krvave vode", 0), 0u);
    EXPECT_EQ(s.gallows.state, Gallows::State::monkHangs);
    EXPECT_EQ(s.drawerUnlocked, 0);
    EXPECT_EQ(view.title, "Pristaniste");

    placeHero(place::diningRoom);
    // The dining room is drawn by a refresh after placing the hero; its picture follows the dagger
    // still being taken.
    game.runRefresh();
    EXPECT_EQ(view.roomPicture, "/resursi/kuhinja2.jpg");  // the dagger stays taken
}

TEST(OpisKade, FollowsTheTubAndLeavesUnknownStatesAlone) {
    GameState s;
    s.tub.state = Tub::State::drained;
    describeTub(s);
    EXPECT_EQ(s.tub.description.rfind("Sada je kada prazna.", 0), 0u);
    EXPECT_NE(s.tub.description.find("prsten"), std::string::npos);
    s.tub.state = Tub::State::ringTaken;
    describeTub(s);
    EXPECT_EQ(s.tub.description, "U kadi je osushen lesh nekada lepe zene.Sada je samo uzasan prizor.");
    // 7 is no Tub::State; describeTub must leave the description as the ringTaken call set it.
    s.tub.state = static_cast<Tub::State>(7);
    describeTub(s);
    EXPECT_EQ(s.tub.description, "U kadi je osushen lesh nekada lepe zene.Sada je samo uzasan prizor.");
}

TEST_F(CoreFixture, BackpackListsInItsFixedOrderWhateverTheOrderTaken) {
    // Items set in an order unlike the listing; the backpack still lists them in its own order.
    s.compass.carried = s.painting.carried = s.treasure.carried = s.scroll.carried = s.matches.carried = true;
    s.boat.carried = s.goblet.carried = true;
    s.hourglass.found = true;  // the hourglass is never listed
    placeHero(place::pier);
    game.runRefresh();
    EXPECT_EQ(view.backpack, (Strings{"shibice", "pehar", "chamac", "smotuljak", "blago", "slika", "kompas"}));
}

TEST_F(CoreFixture, RefreshSetsTheBarFromComposureFirst) {
    // Even a negative composure is passed to the bar as it is, and it is the first thing logged.
    s.composure = -3;
    placeHero(place::pier);
    game.runRefresh();
    EXPECT_EQ(log.front(), "composure: -3");
}

// The ghost shows only in the backyard and only while monkAtRest is 0.
TEST_F(CoreFixture, GhostShowsOnlyInTheBackyardUntilTheMonkRests) {
    placeHero(place::backyard);
    game.runRefresh();
    EXPECT_TRUE(view.isVisible(Monster::ghost));
    s.monkAtRest = 1;
    game.runRefresh();
    EXPECT_FALSE(view.isVisible(Monster::ghost));
    s.monkAtRest = 0;
    placeHero(place::hall);
    game.runRefresh();
    EXPECT_FALSE(view.isVisible(Monster::ghost));
}

TEST_F(CoreFixture, WizardIsShownBeforeHisAttackAndOnlyWhileHeLives) {
    placeHero(place::library);
    // A draw of 2 misses (a draw of 1 hits), so the attack message is the only one.
    random.queueDraw(2, 10);
    bool shownAtTheAttack = false;
    std::string roomAtTheAttack;
    // The hook runs while the message is shown, capturing what is on screen at the moment of the
    // attack.
    view.onMessage = [&](const std::string&) {
        shownAtTheAttack = view.isVisible(Monster::wizard);
        roomAtTheAttack = view.title;  // his room is already on screen
    };
    game.runRefresh();
    EXPECT_TRUE(shownAtTheAttack);
    EXPECT_EQ(roomAtTheAttack, "Biblioteka");
    EXPECT_EQ(messages(), (Strings{"Zli charobnjak shalje munje na tebe!!!"}));

    s.wizardDead = 1;
    log.clear();
    game.runRefresh();
    EXPECT_FALSE(view.isVisible(Monster::wizard));
    EXPECT_TRUE(messages().empty());
}

TEST_F(CoreFixture, WizardsLightningHitsOnADrawOfOneUnlessTheRingAbsorbsIt) {
    struct Case {
        bool ring;
        int draw;
        Strings expected;
    } cases[] = {
        {false, 1, {"Zli charobnjak shalje munje na tebe!!!", "Munje zlog charobnjaka su te sprzile!"}},
        {false, 10, {"Zli charobnjak shalje munje na tebe!!!"}},
        {true, 1, {"Zli charobnjak shalje munje na tebe!!!", "Magicni prsten upija svu charobnjakovu magiju"}},
    };
    for (const Case& c : cases) {
        // Cleared per case so messages() holds only this case's lines.
        log.clear();
        s.ring.carried = c.ring;
        s.composure = 9;
        random.queueDraw(c.draw, 10);
        placeHero(place::library);  // where the refresh brings his attack
        game.runRefresh();
        EXPECT_EQ(messages(), c.expected) << "ring " << c.ring << " draw " << c.draw;
        // Neither a hit nor the ring changes composure from 9, and the game goes on.
        EXPECT_EQ(s.composure, 9);
        EXPECT_FALSE(game.ended());
    }
}

TEST_F(CoreFixture, VampireStrikesBeforeTheCryptIsDrawnAndTheMedallionSavesTheHero) {
    s.vampire = Vampire::loose;
    s.medallion.carried = true;
    placeHero(place::crypt);
    game.runRefresh();

    // ASSERT_GE ensures the attack was logged at all before its position is compared with the
    // crypt's title.
    const int attack = indexOf("message: Vampir te napada!");
    ASSERT_GE(attack, 0);
    EXPECT_LT(attack, indexOf("title: Kripta"));
    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Ugledavsi ogrlicu sa krstom vampir se sklonio..."}));
    EXPECT_TRUE(view.isVisible(Monster::vampire));
    EXPECT_FALSE(game.ended());
}

namespace {

// What the player sees of the room and the two monsters who strike.
struct Shown {
    std::string title, description, picture, buttons;
    bool wizard, vampire;
    // Defaulted equality compares every field, so a single differing button or monster fails the
    // case.
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a whole Shown when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.title << " | " << s.picture << " | " << s.buttons << " | wizard " << s.wizard << " | vampire "
               << s.vampire << " | " << s.description;
}

}  // namespace

// While a monster's boxes are open: the vampire strikes before his crypt is
// drawn, so the screen is as the hero found it; the wizard once his library
// is drawn, himself in it, the move buttons still those of before.
TEST_F(CoreFixture, WhileAMonsterStrikesTheScreenShowsTheRoomOfThatMoment) {
    const auto shown = [this] {
        return Shown{view.title,
                     view.description,
                     view.roomPicture,
                     view.enabledButtons(),
                     view.isVisible(Monster::wizard),
                     view.isVisible(Monster::vampire)};
    };
    const struct {
        const char* what;
        Position from, to;
        bool wizard;
    } cases[] = {
        {"the vampire, the hero coming from the passage", place::passage, place::crypt, false},
        {"the vampire, the hero looking around his crypt", place::crypt, place::crypt, false},
        {"the wizard, the hero coming from the living room", place::livingRoom, place::library, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh state with the vampire loose and the medallion carried, so
        // the hero survives.
        s = GameState{};
        s.vampire = Vampire::loose;
        s.medallion.carried = true;
        placeHero(c.from);
        game.runRefresh();
        // The screen as the hero left it, before moving to the target room.
        const Shown before = shown();

        std::vector<Shown> atBoxes;
        view.onMessage = [&](const std::string&) { atBoxes.push_back(shown()); };
        random.queueDraw(2, 10);  // the lightning misses
        placeHero(c.to);
        game.runRefresh();
        view.onMessage = nullptr;

        // For the vampire the expected screen is that of before; for the wizard it is the
        // library's title, description and picture with the old buttons and the wizard shown.
        Shown expected = before;
        if (c.wizard) {
            const Shown after = shown();
            expected = {after.title, after.description, after.picture, before.buttons, true, before.vampire};
        }
        // Without at least one box, the loop below would pass without checking anything.
        ASSERT_FALSE(atBoxes.empty());
        for (const Shown& box : atBoxes) EXPECT_EQ(box, expected);
    }
}

// Without the medallion the vampire kills: the program ends before the crypt is drawn, and later
// presses and a new game are ignored.
TEST_F(CoreFixture, VampiresKillEndsTheProgramAndNothingOfTheRefreshFollows) {
    placeHero(place::passage);
    game.runRefresh();  // the passage is on screen
    s.vampire = Vampire::loose;
    placeHero(place::crypt);
    log.clear();

    game.press(Button::LookAround);

    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Vampir te savladao i ubio..."}));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "end program");
    // The crypt is never drawn, so the passage's title and buttons stay.
    EXPECT_EQ(view.title, "Tajni prolaz");
    EXPECT_EQ(view.enabledButtons(), "Command1 Command2");
    EXPECT_TRUE(game.ended());

    log.clear();
    game.press(Button::LookAround);
    game.begin(false);
    // The log stays empty after the press and the new game because both are dropped after death.
    EXPECT_TRUE(log.empty());  // after death nothing runs
}

TEST_F(CoreFixture, VampireNotLooseMeansNoAttackAndNoImage) {
    placeHero(place::crypt);
    for (Vampire state : {Vampire::inCoffin, Vampire::destroyed}) {
        s.vampire = state;
        log.clear();
        game.runRefresh();
        EXPECT_TRUE(messages().empty());
        EXPECT_FALSE(view.isVisible(Monster::vampire));
    }
}

TEST_F(CoreFixture, NoRefreshOrHandlerStartsInsideAnother) {
    placeHero(place::library);
    int insideCalls = 0;
    view.onMessage = [&](const std::string&) {
        // While the wizard's box is open: a second refresh, a look around.
        if (insideCalls++ == 0) {
            game.runRefresh();
            game.press(Button::LookAround);
            game.begin(false);
        }
    };
    game.press(Button::LookAround);
    // The nested calls are dropped: one refresh ran, the library was drawn once, and the new game
    // did not move the hero.
    EXPECT_EQ(GameProbe::nestedRefreshes(game), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "title: Biblioteka"), 1);
    EXPECT_EQ(s.x, 1);  // the dropped new game did not move the hero
    // busy is cleared once the outer press finishes.
    EXPECT_FALSE(game.screen().busy);
}

TEST_F(CoreFixture, ButtonsFollowTheRoomsExitsNotAStrayFrameNumber) {
    placeHero(place::corridor);
    // A stray exit value is overwritten by the refresh from the room's exits, leaving Down
    // disabled.
    s.down = 7;  // as a portrait frame once could
    game.runRefresh();
    EXPECT_EQ(s.down, 0);
    EXPECT_FALSE(view.isEnabled(Button::Down));
}

TEST_F(CoreFixture, UnknownPlaceKeepsTheOldRoomAndItsExits) {
    placeHero(place::pier);
    game.runRefresh();
    // The refresh finds no room at this position and keeps the pier's title and buttons on screen.
    placeHero({3, 0, 1});  // no room there
    game.runRefresh();
    EXPECT_EQ(view.title, "Pristaniste");
    EXPECT_EQ(view.enabledButtons(), "Command1");
}
