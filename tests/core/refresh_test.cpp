// The order of the refresh and of a new game, where the order is the rule.
#include "support/CoreFixture.h"

using Strings = std::vector<std::string>;

TEST_F(CoreFixture, NewGameStartsAtThePierWithMusicFirstAndAnEmptyBackpack) {
    s.prisebnost = 17;
    game.Form_Activate();

    EXPECT_EQ(log.front(), "play /pozadina.wav mode 9");
    EXPECT_EQ(view.title, "Pristaniste");
    EXPECT_EQ(view.enabledButtons(), "Command1");
    EXPECT_TRUE(view.backpack.empty());
    EXPECT_EQ(s.prisebnost, 17);  // a new game leaves composure alone
    EXPECT_EQ(view.composure, 17.0f);
    EXPECT_TRUE(s.duh.prisutan);
    EXPECT_EQ(s.kada.opis.rfind("U kadi punoj krvave vode se nalazi mrtva zena", 0), 0u);
    EXPECT_EQ(s.grob.opis.rfind("Stara hladna grobnica.Neko vrlo bogat bese ovde pokopan.", 0), 0u);
    EXPECT_GT(s.grob.opis.size(), std::string("Stara hladna grobnica.Neko vrlo bogat bese ovde pokopan.").size());
}

TEST_F(CoreFixture, MusicSwitchedOffGivesSilenceInstead) {
    sound.musicOff = true;
    game.novaIgra();
    EXPECT_EQ(log.front(), "play /nista.wav mode 1");
}

TEST_F(CoreFixture, SecondGameCarriesOverWhatANewGameDoesNotReset) {
    game.novaIgra();
    s.bodez.uzet = s.sekira.uzet = s.kompas.uzet = s.mapa.uzet = s.lopata.uzet = true;
    s.svecnjak.upaljen = true;
    s.vampirStanje = 2;
    s.kada.stanje = 3;
    s.veshala.stanje = 2;
    s.fiokaOtkljucana = 1;
    placeHero(1, 5, 2);

    game.novaIgra();

    EXPECT_EQ(view.backpack, (Strings{"bodez", "lopata", "kompas"}));
    EXPECT_TRUE(s.svecnjak.upaljen);
    EXPECT_EQ(s.vampirStanje, 0);
    EXPECT_EQ(s.kada.stanje, 1);
    EXPECT_EQ(s.kada.opis.rfind("U kadi punoj krvave vode", 0), 0u);
    EXPECT_EQ(s.veshala.stanje, 1);
    EXPECT_EQ(s.fiokaOtkljucana, 0);
    EXPECT_EQ(view.title, "Pristaniste");

    placeHero(1, 3, 1);
    game.osvezi();
    EXPECT_EQ(view.roomPicture, "/resursi/kuhinja2.jpg");  // the dagger stays taken
}

TEST(OpisKade, FollowsTheTubAndLeavesUnknownStatesAlone) {
    GameState s;
    s.kada.stanje = 2;
    opisKade(s);
    EXPECT_EQ(s.kada.opis.rfind("Sada je kada prazna.", 0), 0u);
    EXPECT_NE(s.kada.opis.find("prsten"), std::string::npos);
    s.kada.stanje = 3;
    opisKade(s);
    EXPECT_EQ(s.kada.opis, "U kadi je osushen lesh nekada lepe zene.Sada je samo uzasan prizor.");
    s.kada.stanje = 7;
    opisKade(s);
    EXPECT_EQ(s.kada.opis, "U kadi je osushen lesh nekada lepe zene.Sada je samo uzasan prizor.");
}

TEST_F(CoreFixture, BackpackListsInItsFixedOrderWhateverTheOrderTaken) {
    s.kompas.uzet = s.oklop.uzet = s.blago.uzet = s.scroll.uzet = s.shibice.uzet = true;
    s.chamac.uzet = s.pehar.uzet = true;
    s.sat.nadjen = true;  // the hourglass is never listed
    placeHero(2, 0, 1);
    game.osvezi();
    EXPECT_EQ(view.backpack,
              (Strings{"shibice", "pehar", "chamac", "smotuljak", "blago", "slika", "kompas"}));
}

TEST_F(CoreFixture, RefreshSetsTheBarFromComposureFirst) {
    s.prisebnost = -3;
    placeHero(2, 0, 1);
    game.osvezi();
    EXPECT_EQ(log.front(), "composure: -3");
}

TEST_F(CoreFixture, GhostShowsOnlyInTheBackyardUntilTheMonkRests) {
    placeHero(2, 4, 1);
    game.osvezi();
    EXPECT_TRUE(view.isVisible(Monster::dooh));
    s.monahSmiren = 1;
    game.osvezi();
    EXPECT_FALSE(view.isVisible(Monster::dooh));
    s.monahSmiren = 0;
    placeHero(2, 3, 1);
    game.osvezi();
    EXPECT_FALSE(view.isVisible(Monster::dooh));
}

TEST_F(CoreFixture, WizardIsShownBeforeHisAttackAndOnlyWhileHeLives) {
    placeHero(1, 5, 2);
    random.queueDraw(2, 10);
    game.osvezi();
    const int shown = indexOf("show crb");
    const int attack = indexOf("message: Zli charobnjak shalje munje na tebe!!!");
    ASSERT_GE(shown, 0);
    EXPECT_LT(shown, attack);
    EXPECT_LT(indexOf("title: Biblioteka"), attack);  // his room is already on screen
    EXPECT_EQ(messages(), (Strings{"Zli charobnjak shalje munje na tebe!!!"}));

    s.charobnjakMrtav = 1;
    log.clear();
    game.osvezi();
    EXPECT_FALSE(view.isVisible(Monster::crb));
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
        log.clear();
        s.prsten.uzet = c.ring;
        s.prisebnost = 9;
        random.queueDraw(c.draw, 10);
        placeHero(1, 5, 2);  // the library, where the refresh brings his attack
        game.osvezi();
        EXPECT_EQ(messages(), c.expected) << "ring " << c.ring << " draw " << c.draw;
        EXPECT_EQ(s.prisebnost, 9);
        EXPECT_FALSE(game.ended());
    }
}

TEST_F(CoreFixture, VampireStrikesBeforeTheCryptIsDrawnAndTheMedallionSavesTheHero) {
    s.vampirStanje = 1;
    s.medaljon.uzet = true;
    placeHero(1, 2, 0);
    game.osvezi();

    const int attack = indexOf("message: Vampir te napada!");
    ASSERT_GE(attack, 0);
    EXPECT_LT(attack, indexOf("title: Kripta"));
    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Ugledavsi ogrlicu sa krstom vampir se sklonio..."}));
    EXPECT_TRUE(view.isVisible(Monster::rampir));
    EXPECT_FALSE(game.ended());
}

TEST_F(CoreFixture, VampiresKillEndsTheProgramAndNothingOfTheRefreshFollows) {
    placeHero(2, 2, 0);
    game.osvezi();  // the passage is on screen
    s.vampirStanje = 1;
    placeHero(1, 2, 0);
    log.clear();

    game.Command12_Click();

    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Vampir te savladao i ubio..."}));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "end program");
    EXPECT_EQ(view.title, "Tajni prolaz");
    EXPECT_EQ(view.enabledButtons(), "Command1 Command2");
    EXPECT_TRUE(game.ended());

    log.clear();
    game.Command12_Click();
    game.Form_Activate();
    EXPECT_TRUE(log.empty());  // after death nothing runs
}

TEST_F(CoreFixture, VampireNotLooseMeansNoAttackAndNoImage) {
    placeHero(1, 2, 0);
    for (int state : {0, 2}) {
        s.vampirStanje = state;
        log.clear();
        game.osvezi();
        EXPECT_TRUE(messages().empty());
        EXPECT_FALSE(view.isVisible(Monster::rampir));
    }
}

TEST_F(CoreFixture, NoRefreshOrHandlerStartsInsideAnother) {
    placeHero(1, 5, 2);
    int insideCalls = 0;
    view.onMessage = [&](const std::string&) {
        // While the wizard's box is open: a second refresh, a look around.
        if (insideCalls++ == 0) {
            game.osvezi();
            game.Command12_Click();
            game.Form_Activate();
        }
    };
    game.Command12_Click();
    EXPECT_EQ(game.nestedRefreshes(), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "title: Biblioteka"), 1);
    EXPECT_EQ(s.x, 1);  // the dropped new game did not move the hero
    EXPECT_FALSE(game.busy());
}

TEST_F(CoreFixture, ButtonsFollowTheRoomsExitsNotAStrayFrameNumber) {
    placeHero(2, 4, 2);
    s.dole = 7;  // as a portrait frame once could
    game.osvezi();
    EXPECT_EQ(s.dole, 0);
    EXPECT_FALSE(view.isEnabled(MoveButton::Command6));
}

TEST_F(CoreFixture, UnknownPlaceKeepsTheOldRoomAndItsExits) {
    placeHero(2, 0, 1);
    game.osvezi();
    placeHero(3, 0, 1);
    game.osvezi();
    EXPECT_EQ(view.title, "Pristaniste");
    EXPECT_EQ(view.enabledButtons(), "Command1");
}
