// What the monsters do after the player's actions: the vampire's kill or the
// medallion, the wizard's lightning after everything done in his library.
#include "ActionFixture.h"

namespace {

// The wizard's attack: his lightning, then the hit. The table test below expects this pair after
// each action's own messages.
const Strings kAttackAndHit = {walk::kLightning, "Munje zlog charobnjaka su te sprzile!"};

}  // namespace

// Survival adds nothing to ActionFixture; it only names this group of tests.
class Survival : public ActionFixture {};

TEST_F(Survival, EnteringTheCryptAfterTheReleaseWithoutTheMedallionEndsTheGame) {
    placeIn(place::passage, [](GameState& s) { s.vampire = Vampire::loose; });
    press(Button::West);

    EXPECT_EQ(messages(), (Strings{walk::kVampire, "Vampir te savladao i ubio..."}));
    EXPECT_TRUE(game.ended());
    EXPECT_TRUE(view.ended);
    // The title is still the passage's, so the death comes on the move, before the crypt is drawn.
    EXPECT_EQ(view.title, "Tajni prolaz");  // killed before the crypt was drawn

    // Clearing the log here means that any output from the presses below would come from a game
    // that has already ended.
    log.clear();
    press(Button::East);
    press(Button::Examine, "kovcheg");
    EXPECT_TRUE(log.empty());
}

TEST_F(Survival, TheMedallionTurnsHimAwayAtEveryRefreshInTheCrypt) {
    placeIn(place::passage, [](GameState& s) {
        s.vampire = Vampire::loose;
        s.medallion.carried = true;
    });
    press(Button::West);
    press(Button::LookAround);
    press(Button::Examine, "kapija");
    // Each of the three refreshes shows the attack, then the medallion's message. The gate's text
    // comes between the second and third refreshes, so the examine refreshes after its own
    // message.
    EXPECT_EQ(messages(), (Strings{walk::kVampire, walk::kMedallion, walk::kVampire, walk::kMedallion,
                                   "Zardjala kapija...", walk::kVampire, walk::kMedallion}));
    EXPECT_EQ(view.title, "Kripta");
    EXPECT_TRUE(view.isVisible(Monster::vampire));
    EXPECT_FALSE(game.ended());
}

TEST_F(Survival, OpeningTheCoffinWithoutTheMedallionIsDeath) {
    placeIn(place::crypt, nullptr);
    press(Button::Examine, "kovcheg");
    const Strings shown = messages();
    // Only the last two of the four messages are checked; the first two belong to opening the
    // coffin.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2], walk::kVampire);
    EXPECT_EQ(shown[3], "Vampir te savladao i ubio...");
    EXPECT_TRUE(game.ended());
}

TEST_F(Survival, TheWizardStrikesAfterEveryActionInHisLibraryWhileHeLives) {
    const struct {
        const char* what;
        Button act;
        const char* word;
        Strings before;  // what the action itself shows
    } actions[] = {
        {"look around", Button::LookAround, "", {}},
        {"examine, no rule", Button::Examine, "knjiga", {"Nishta nisam nashao"}},
        {"examine, cancelled", Button::Examine, "", {"Nishta nisam nashao"}},
        {"examine the wizard",
         Button::Examine,
         "charobnjak",
         {"Ruzni stravichni charobnjak,iz ochiju mu bije plamen!*"}},
        {"take the map", Button::Take, "mapa", {"Uzeo sam mapu!"}},
        {"take nothing", Button::Take, "charobnjak", {}},
        {"use, nothing picked", Button::Use, "", {}},
        {"use the matches", Button::Use, "shibice", {"Upalio sam shibicu,ali se ubrzo ugasila"}},
    };
    for (const auto& a : actions) {
        // Each case starts afresh with the matches carried, so "use the matches" has something to
        // light.
        placeIn(place::library, [](GameState& s) { s.matches.carried = true; });
        press(a.act, a.word);
        Strings expected = a.before;
        // For example, "take the map" expects "Uzeo sam mapu!" followed by the two attack lines.
        expected.insert(expected.end(), kAttackAndHit.begin(), kAttackAndHit.end());
        EXPECT_TRUE(sameMessages(expected, messages())) << a.what;
        EXPECT_TRUE(view.isVisible(Monster::wizard)) << a.what;
    }

    // A move whose way is closed takes no press, so it brings no attack.
    placeIn({1, 5, 2}, nullptr);
    press(Button::North);
    EXPECT_TRUE(messages().empty());

    // Once he is dead, the library is quiet; leaving it is quiet too.
    placeIn(place::library, [](GameState& s) { s.dagger.carried = true; });
    press(Button::Use, "bodez");
    press(Button::LookAround);
    // The look around after the kill shows no message, so the kill message is the only one in the
    // log.
    EXPECT_EQ(messages(), (Strings{"Proburazio si charobnjaku creva!"}));
    EXPECT_FALSE(view.isVisible(Monster::wizard));

    placeIn(place::library, nullptr);
    // Walking south out of the library shows no message, so no attack follows this move.
    press(Button::South);
    EXPECT_TRUE(messages().empty());
}
