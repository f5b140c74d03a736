// The screen description the game keeps, against what the recording screen
// was told, and the marks that tell a front end what is news.
#include "ActionFixture.h"

namespace {

// Adds to the shared action fixture one check: that the game's own screen description matches,
// field by field, what the recording view was told. A box or a sound wait must not remain, because
// the tests call it only after a press has played out.
class ScreenDescription : public ActionFixture {
protected:
    // Everything the recording screen was told, as the description has it.
    void expectSameAsTold(const std::string& where) {
        const Screen& shown = game.screen();
        EXPECT_EQ(shown.title, view.title) << where;
        EXPECT_EQ(shown.description, view.description) << where;
        EXPECT_EQ(shown.roomPicture, view.roomPicture) << where;
        EXPECT_EQ(shown.portrait, view.portrait) << where;
        EXPECT_EQ(shown.backpack, view.backpack) << where;
        EXPECT_EQ(shown.composure, view.composure) << where;
        // The two sides name some fields differently: open pairs with enabled, and monsters pairs
        // with visible.
        EXPECT_EQ(shown.open, view.enabled) << where;
        EXPECT_EQ(shown.monsters, view.visible) << where;
        EXPECT_EQ(shown.box.kind, Screen::Box::Kind::None) << where;
        EXPECT_FALSE(shown.waitingOnSound) << where;
    }
};

}  // namespace

TEST_F(ScreenDescription, FollowsTheWholeWalkthrough) {
    // Composure is set before begin so that the first comparison already covers the bar.
    s.composure = 20;
    game.begin(false);
    expectSameAsTold("the pier");
    int n = 0;
    for (const WalkStep& step : walkthrough()) {
        press(step.act, step.word);
        expectSameAsTold("step " + std::to_string(++n) + " " + name(step.act) + " " + step.word);
        // Stops at the first mismatch, so one wrong step is reported alone rather than with every
        // later step that inherits it.
        if (HasFailure()) return;
    }
}

TEST_F(ScreenDescription, TheRoomMarkChangesOnlyWithTheRoomInView) {
    struct Case {
        const char* what;
        Button act;
        std::string word;
        bool newRoom;
    } cases[] = {
        {"north to the gate", Button::North, "", true},
        {"a look around", Button::LookAround, "", false},
        {"an examine that finds nothing", Button::Examine, "kapija", false},
        {"north to the courtyard", Button::North, "", true},
        {"west to the graveyard", Button::West, "", true},
        {"back east", Button::East, "", true},
    };
    game.begin(false);
    for (const Case& c : cases) {
        // The room mark is compared only for change, not for value. Refreshes must rise by exactly
        // one on every press, so a look around or an examine that finds nothing still redraws
        // once.
        const unsigned room = game.screen().room, refreshes = game.screen().refreshes;
        press(c.act, c.word);
        EXPECT_EQ(game.screen().room != room, c.newRoom) << c.what;
        EXPECT_EQ(game.screen().refreshes, refreshes + 1) << c.what;
    }

    // Another picture of the same room is another room in view.
    placeIn(place::diningRoom, nullptr);  // the dagger on the table
    // Taking the dagger changes the dining room's picture while the hero stays put, and that alone
    // must give a new room mark.
    const unsigned before = game.screen().room;
    press(Button::Take, "bodez");
    EXPECT_NE(game.screen().room, before);
}

TEST_F(ScreenDescription, ShowsTheOpenBoxAndTheWaitedSoundUntilAnswered) {
    placeIn(place::courtyard, nullptr);  // north is the front door
    // Holding boxes and sound waits leaves each one open until the test answers it, so the screen
    // can be read between the steps.
    view.holdBoxes = true;
    view.holdWaits = true;

    game.press(Button::Examine);
    EXPECT_EQ(game.screen().box.kind, Screen::Box::Kind::Input);
    EXPECT_EQ(game.screen().box.text, "Sta da ispitam?");
    view.answerBox("fontana");
    EXPECT_EQ(game.screen().box.kind, Screen::Box::Kind::Message);
    EXPECT_EQ(game.screen().box.text, "Ova fontana vec dugo nije koriscena.Cevi su korodirale.");
    // An empty answer closes the message box, and the press is then no longer busy.
    view.answerBox("");
    EXPECT_EQ(game.screen().box.kind, Screen::Box::Kind::None);
    EXPECT_FALSE(game.screen().busy);

    game.press(Button::North);
    EXPECT_TRUE(game.screen().waitingOnSound);
    EXPECT_EQ(game.screen().box.kind, Screen::Box::Kind::None);
    view.endSound();
    EXPECT_FALSE(game.screen().waitingOnSound);
    EXPECT_EQ(game.screen().box.kind, Screen::Box::Kind::Message);
    view.answerBox("");
    // The door takes two waits: its creak, then a message box, then its slam. Only after the slam
    // is the hall in view.
    EXPECT_TRUE(game.screen().waitingOnSound);  // the second sound of the door
    view.endSound();
    EXPECT_FALSE(game.screen().busy);
    EXPECT_EQ(game.screen().title, "Ulazni hol");
}

TEST_F(ScreenDescription, ACaptionShowsWhileItsSoundPlaysAndGoesWithIt) {
    musicOff = true;
    placeIn(place::courtyard, nullptr);  // north is the front door
    view.holdBoxes = true;
    view.holdWaits = true;

    game.press(Button::North);
    EXPECT_EQ(view.caption, "[velika vrata zashkripashe]");
    EXPECT_EQ(game.screen().caption.forMs, 0);  // as long as it plays
    view.endSound();
    EXPECT_EQ(view.caption, "");
    EXPECT_EQ(game.screen().caption.text, "") << "a waited sound's caption goes with it";
    view.answerBox();
    EXPECT_EQ(view.caption, "[vrata se uz tresak zalupishe]");
    view.endSound();
    EXPECT_EQ(view.caption, "") << "silence has none";

    // A scare's, then the music's, which loops on: named only as it starts.
    musicOff = false;
    placeIn(place::courtyard, nullptr);
    // The draws are queued in the order a tick takes them, each with its bound: the frame from 9,
    // the sound from 5, the roll from 20.
    random.queueDraw(4, 9);   // the frame
    random.queueDraw(3, 5);   // the wolf
    random.queueDraw(1, 20);  // a scare
    game.tick();
    EXPECT_EQ(view.caption, "[zavija vuk]");
    view.endSound();
    EXPECT_EQ(view.caption, "[huji vetar, daleko zvoni zvono]");
    // Unlike a waited sound's caption, the looping music's caption has a bounded time, above zero
    // and at most 5000 ms.
    EXPECT_GT(game.screen().caption.forMs, 0);
    EXPECT_LE(game.screen().caption.forMs, 5000);
}

// The bar drops any fraction and clamps to the range 0 to maximum. For example, 7.9 of 20 shows 7,
// -2 shows 0, 25 shows 20, and a maximum of 0 shows 0.
TEST(ScreenComposure, TheBarShowsWholeStepsWithinItsRange) {
    struct Case {
        float value;
        int maximum, shown;
    } cases[] = {{7, 20, 7}, {7.9f, 20, 7}, {-2, 20, 0}, {25, 20, 20}, {0, 0, 0}};
    for (const Case& c : cases) {
        Screen screen;
        screen.composure = c.value;
        screen.composureMaximum = c.maximum;
        EXPECT_EQ(screen.composureShown(), c.shown) << c.value << " of " << c.maximum;
    }
}
