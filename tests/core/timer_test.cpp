// The ambient timer's tick, driven by a scripted random source.
#include "support/CoreFixture.h"

using Strings = std::vector<std::string>;

namespace {

class Tick : public CoreFixture {
protected:
    void queueTick(int frame, int sound, int roll) {
        random.queueDraw(frame, 9);
        random.queueDraw(sound, 5);
        random.queueDraw(roll, 20);
    }
};

}  // namespace

TEST_F(Tick, ShowsTheDrawnFrameAndLeavesTheDownExitAlone) {
    struct Case {
        int frame, sound, roll;
    } cases[] = {{1, 1, 2}, {9, 5, 20}, {5, 3, 11}};
    s.down = 1;
    for (const Case& c : cases) {
        log.clear();
        queueTick(c.frame, c.sound, c.roll);
        game.tickNow();
        EXPECT_EQ(log, Strings{"portrait: /resursi/lurak" + std::to_string(c.frame) + ".gif"});
        EXPECT_EQ(game.portraitFrame(), c.frame);
        EXPECT_TRUE(random.values.empty()) << "both draws are made at every tick";
    }
    EXPECT_EQ(s.down, 1);
}

TEST_F(Tick, ScareShowsThePictureWaitsOnItsSoundThenRefreshesAndRestartsTheMusic) {
    const char* sounds[] = {"/zvuk/vrisak.wav", "/zvuk/Vampir.wav", "/zvuk/auu.wav", "/zvuk/sova.wav",
                            "/zvuk/smeh1.wav"};
    placeHero(place::pier);
    s.composure = 7;
    for (int sound = 1; sound <= 5; ++sound) {
        log.clear();
        queueTick(4, sound, 1);
        game.tickNow();
        const Strings head(log.begin(), log.begin() + 4);
        EXPECT_EQ(head, (Strings{"portrait: /resursi/lurak4.gif", "portrait: /resursi/strah.gif",
                                 "play " + std::string(sounds[sound - 1]) + " mode 0",
                                 "composure: " + std::to_string(7 - sound)}));
        EXPECT_GT(indexOf("title: Pristaniste"), 3);
        EXPECT_EQ(log.back(), "play /pozadina.wav mode 9");
        EXPECT_EQ(s.composure, 7 - sound);
        EXPECT_EQ(view.portrait, "/resursi/strah.gif");  // until the next tick
    }
    sound.musicOff = true;
    queueTick(4, 1, 1);
    game.tickNow();
    EXPECT_EQ(log.back(), "play /nista.wav mode 1");
}

TEST_F(Tick, ComposureGoesOnFallingBelowZero) {
    placeHero(place::pier);
    s.composure = 0;
    for (int i = 0; i < 2; ++i) {
        queueTick(2, 2, 1);
        game.tickNow();
    }
    EXPECT_EQ(s.composure, -2);
    EXPECT_EQ(view.composure, -2.0f);
    EXPECT_FALSE(game.ended());
}

TEST_F(Tick, ScareInTheLibraryBringsTheWizardBetweenTheRefreshAndTheMusic) {
    placeHero(place::library);
    s.composure = 3;
    queueTick(1, 3, 1);
    random.queueDraw(1, 10);  // the lightning hits
    game.tickNow();

    const int scare = indexOf("play /zvuk/auu.wav mode 0");
    const int bar = indexOf("composure: 2");
    const int attack = indexOf("message: Zli charobnjak shalje munje na tebe!!!");
    ASSERT_GE(scare, 0);
    EXPECT_LT(scare, bar);
    EXPECT_LT(bar, attack);
    EXPECT_EQ(messages(), (Strings{"Zli charobnjak shalje munje na tebe!!!", "Munje zlog charobnjaka su te sprzile!"}));
    EXPECT_EQ(log.back(), "play /pozadina.wav mode 9");
    EXPECT_EQ(s.composure, 2);
}

TEST_F(Tick, ScareInTheCryptBringsTheVampireAgain) {
    placeHero(place::crypt);
    s.vampire = Vampire::loose;
    s.medallion.carried = true;
    queueTick(6, 5, 1);
    game.tickNow();
    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Ugledavsi ogrlicu sa krstom vampir se sklonio..."}));
    EXPECT_LT(indexOf("play /zvuk/smeh1.wav mode 0"), indexOf("message: Vampir te napada!"));
    EXPECT_EQ(log.back(), "play /pozadina.wav mode 9");

    // Without the medallion the scare's refresh kills, and no music follows.
    s.medallion.carried = false;
    log.clear();
    queueTick(6, 5, 1);
    game.tickNow();
    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Vampir te savladao i ubio..."}));
    EXPECT_EQ(log.back(), "end program");
    EXPECT_TRUE(game.ended());

    log.clear();
    queueTick(6, 5, 1);
    game.tickNow();
    EXPECT_TRUE(log.empty());
}

TEST_F(Tick, DuringABoxItMovesTheFaceButStartsNoScareAndPressesAreDropped) {
    // The wizard's box from a look around is open while a tick and a press come.
    placeHero(place::library);
    s.composure = 4;
    random.queueDraw(2, 10);
    int boxes = 0;
    view.onMessage = [&](const std::string&) {
        if (++boxes > 1) return;
        queueTick(3, 1, 1);  // it rolls a scare
        game.tickNow();
        game.pressLookAround();
        game.pressNorth();
    };
    game.pressLookAround();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(view.portrait, "/resursi/lurak3.gif");
    EXPECT_EQ(game.portraitFrame(), 3);
    EXPECT_TRUE(random.values.empty()) << "the tick made its three draws";
    EXPECT_EQ(indexOf("portrait: /resursi/strah.gif"), -1);
    EXPECT_EQ(indexOf("play /zvuk/vrisak.wav mode 0"), -1);
    EXPECT_EQ(s.composure, 4);
    EXPECT_EQ(game.nestedRefreshes(), 0);
    EXPECT_FALSE(game.pressHeld());
    EXPECT_EQ(s.y, 5);
}

namespace {

// What the player presses at the pier while a scare's sound is waited for.
struct WaitCase {
    const char* what;
    std::vector<void (Game::*)()> presses;
    int y;                 // where the hero stands at the end
    std::string portrait;  // on screen at the end
};

const WaitCase kWaits[] = {
    {"a move", {&Game::pressNorth}, 1, "/resursi/strah.gif"},
    {"three presses of one move walk one room",
     {&Game::pressNorth, &Game::pressNorth, &Game::pressNorth},
     1,
     "/resursi/strah.gif"},
    {"the last press wins", {&Game::pressNorth, &Game::clickPortrait}, 0, "/resursi/ludak.gif"},
    {"a move with no way out takes no press", {&Game::pressSouth}, 0, "/resursi/strah.gif"},
};

}  // namespace

TEST_F(Tick, APressDuringAWaitedSoundIsCarriedOutAfterIt) {
    for (const WaitCase& c : kWaits) {
        SCOPED_TRACE(c.what);
        placeHero(place::pier);
        game.pressLookAround();
        sound.onWait = [&](const std::string&) {
            for (auto p : c.presses) (game.*p)();
            EXPECT_EQ(s.y, 0) << "nothing runs inside the wait";
        };
        log.clear();
        queueTick(4, 1, 1);
        game.tickNow();
        sound.onWait = nullptr;

        EXPECT_EQ(s.y, c.y);
        EXPECT_EQ(view.portrait, c.portrait);
        EXPECT_FALSE(game.pressHeld());
        EXPECT_FALSE(game.busy());
        EXPECT_EQ(game.nestedRefreshes(), 0);
        // The scare ends first, music and all; the press comes after it.
        const int music = indexOf("play /pozadina.wav mode 9");
        ASSERT_GE(music, 0);
        if (c.y == 1) {
            EXPECT_LT(music, indexOf("title: Ispred kuce"));
        }
    }
}

// The scare's refresh clears the backpack's pick, save one made during its
// wait: a held "Upotrebi" uses that line.
TEST_F(Tick, OnlyALinePickedDuringAWaitedSoundOutlivesTheRefreshThatEndsIt) {
    const struct {
        const char* what;
        bool pickBefore, pickDuring, useDuring;
        std::vector<std::string> messages;
        std::string pickedAfter;
    } cases[] = {
        {"picked and used during the wait", false, true, true, {"X=2 ; Y=0  1Sprat"}, ""},
        {"picked during the wait, kept", false, true, false, {}, "kompas"},
        {"picked before the wait, cleared", true, false, true, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        placeHero(place::pier);
        s.compass.carried = s.dagger.carried = true;
        game.pressLookAround();
        const int line = game.screen().lineOf("kompas");
        ASSERT_GE(line, 0);
        if (c.pickBefore) game.pickBackpackLine(line);
        sound.onWait = [&](const std::string&) {
            if (c.pickDuring) game.pickBackpackLine(line);
            if (c.useDuring) game.pressUse();
        };
        log.clear();
        queueTick(4, 1, 1);
        game.tickNow();
        sound.onWait = nullptr;

        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(game.screen().selectedLine(), c.pickedAfter);
        EXPECT_EQ(view.selected, game.screen().selected) << "the front end is told the game's pick";
    }
}

TEST_F(Tick, NothingIsCarriedOutAfterTheHerosDeath) {
    // A scare in the crypt with the vampire loose and no medallion kills.
    placeHero(place::crypt);
    s.vampire = Vampire::loose;
    sound.onWait = [&](const std::string&) { game.pressLookAround(); };
    queueTick(4, 1, 1);
    game.tickNow();
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(std::count(log.begin(), log.end(), "message: Vampir te napada!"), 1);
    EXPECT_EQ(log.back(), "end program");
}

TEST_F(Tick, TicksDuringAWaitedSoundAreDroppedWhole) {
    placeHero(place::pier);
    s.composure = 9;
    sound.onWait = [&](const std::string&) {
        queueTick(7, 1, 1);
        game.tickNow();
        game.beginNewGame();
    };
    queueTick(3, 1, 1);
    game.tickNow();
    EXPECT_EQ(random.values.size(), 3u) << "the dropped tick drew nothing";
    EXPECT_EQ(game.portraitFrame(), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "play /zvuk/vrisak.wav mode 0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "title: Pristaniste"), 1);
    EXPECT_EQ(s.composure, 8);
    EXPECT_FALSE(game.busy());
}

TEST_F(Tick, AMoveWhoseExitClosedDuringTheWaitDoesNothing) {
    // "Jug" pressed in the courtyard while the front door creaks: by the time
    // the wait ends the hero is in the hall, which has no way south.
    placeHero(place::courtyard);
    game.pressLookAround();
    ASSERT_TRUE(view.isEnabled(MoveButton::South));
    int waits = 0;
    sound.onWait = [&](const std::string&) {
        if (++waits == 1) game.pressSouth();
    };
    log.clear();
    game.pressNorth();
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(s.y, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "title: Ulazni hol"), 1) << "no second refresh";
    EXPECT_FALSE(game.pressHeld());

    // "Sever" refreshes in place where the north is closed, so a held press
    // must ask whether its button is enabled now rather than leave it to the
    // handler. The hero is carried to the cellar during the wait, as a rule
    // that moved him there would.
    placeHero(place::pier);
    game.pressLookAround();
    sound.onWait = [&](const std::string&) {
        game.pressNorth();
        placeHero(place::cellar);
    };
    log.clear();
    queueTick(4, 1, 1);
    game.tickNow();
    EXPECT_EQ(s.y, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "title: Podrum"), 1) << "only the scare's refresh";
}

TEST_F(Tick, TheGameKeepsTheCadenceFromTheTimeItIsTold) {
    struct Told {
        long long now;
        bool ticks;
        int untilNext;
    } steps[] = {
        {10'000, false, 1500},  // the first time told starts the clock
        {11'000, false, 500},
        {11'499, false, 1},
        {11'500, true, 1500},
        {11'500, false, 1500},
        {12'999, false, 1},
        {13'100, true, 1400},
        {19'000, true, 1500},  // a front end away for long gets one tick,
                               // not four
        {19'500, false, 1000},
        {24'800, true, 200},
    };
    for (const Told& t : steps) {
        const std::size_t draws = random.values.size();
        queueTick(2, 1, 20);  // a calm tick
        const int untilNext = game.timeIs(t.now);
        EXPECT_EQ(random.values.size() == draws, t.ticks) << "at " << t.now;
        EXPECT_EQ(untilNext, t.untilNext) << "at " << t.now;
        random.values.clear();
    }
}
