// The ambient timer's tick, driven by a scripted random source.
#include "support/CoreFixture.h"
#include "support/GameProbe.h"

#include <optional>
#include <tuple>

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
        game.tick();
        EXPECT_EQ(log, Strings{"portrait: /resursi/lurak" + std::to_string(c.frame) + ".gif"});
        EXPECT_TRUE(random.values.empty()) << "both draws are made at every tick";
    }
    EXPECT_EQ(s.down, 1);
}

TEST_F(Tick, ScareShowsThePictureWaitsOnItsSoundThenRefreshesAndRestartsTheMusic) {
    const char* sounds[] = {"/zvuk/vrisak.wav", "/zvuk/Vampir.wav", "/zvuk/auu.wav", "/zvuk/sova.wav",
                            "/zvuk/smeh1.wav"};
    placeHero(place::pier);
    s.composure = 7;
    std::string shownDuringTheSound;
    view.onWait = [&] { shownDuringTheSound = view.portrait; };
    for (int sound = 1; sound <= 5; ++sound) {
        log.clear();
        shownDuringTheSound.clear();
        queueTick(4, sound, 1);
        game.tick();
        // The frame drawn first is covered by the scare before anything is shown.
        EXPECT_EQ(shownDuringTheSound, "/resursi/strah.gif");
        EXPECT_TRUE(random.values.empty()) << "the frame was drawn too";
        const int played = indexOf("play " + std::string(sounds[sound - 1]) + " mode 0");
        ASSERT_GE(played, 0);
        EXPECT_EQ(log[static_cast<std::size_t>(played) + 1], "composure: " + std::to_string(7 - sound));
        EXPECT_EQ(log.back(), "play /pozadina.wav mode 9");
        EXPECT_EQ(s.composure, 7 - sound);
        EXPECT_EQ(view.portrait, "/resursi/strah.gif");  // until the next tick
    }
    game.begin(true);  // another game, the music switched off at its start
    queueTick(4, 1, 1);
    game.tick();
    EXPECT_EQ(log.back(), "play /nista.wav mode 1");
}

TEST_F(Tick, ComposureGoesOnFallingBelowZero) {
    placeHero(place::pier);
    s.composure = 0;
    for (int i = 0; i < 2; ++i) {
        queueTick(2, 2, 1);
        game.tick();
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
    game.tick();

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
    game.tick();
    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Ugledavsi ogrlicu sa krstom vampir se sklonio..."}));
    EXPECT_LT(indexOf("play /zvuk/smeh1.wav mode 0"), indexOf("message: Vampir te napada!"));
    EXPECT_EQ(log.back(), "play /pozadina.wav mode 9");

    // Without the medallion the scare's refresh kills, and no music follows.
    s.medallion.carried = false;
    log.clear();
    queueTick(6, 5, 1);
    game.tick();
    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Vampir te savladao i ubio..."}));
    EXPECT_EQ(log.back(), "end program");
    EXPECT_TRUE(game.ended());

    log.clear();
    queueTick(6, 5, 1);
    game.tick();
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
        game.tick();
        game.press(Button::LookAround);
        game.press(Button::North);
    };
    game.press(Button::LookAround);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(view.portrait, "/resursi/lurak3.gif");
    EXPECT_TRUE(random.values.empty()) << "the tick made its three draws";
    EXPECT_EQ(indexOf("portrait: /resursi/strah.gif"), -1);
    EXPECT_EQ(indexOf("play /zvuk/vrisak.wav mode 0"), -1);
    EXPECT_EQ(s.composure, 4);
    EXPECT_EQ(GameProbe::nestedRefreshes(game), 0);
    EXPECT_FALSE(game.handlers().pressHeld());
    EXPECT_EQ(s.y, 5);
}

namespace {

// What the player presses at the pier while a scare's sound is waited for.
struct WaitCase {
    const char* what;
    std::vector<Button> presses;
    int y;                 // where the hero stands at the end
    std::string portrait;  // on screen at the end
};

const WaitCase kWaits[] = {
    {"a move", {Button::North}, 1, "/resursi/strah.gif"},
    {"three presses of one move walk one room", {Button::North, Button::North, Button::North}, 1, "/resursi/strah.gif"},
    {"the last press wins", {Button::North, Button::Portrait}, 0, "/resursi/ludak.gif"},
    {"a move with no way out takes no press", {Button::South}, 0, "/resursi/strah.gif"},
};

}  // namespace

TEST_F(Tick, APressDuringAWaitedSoundIsCarriedOutAfterIt) {
    for (const WaitCase& c : kWaits) {
        SCOPED_TRACE(c.what);
        placeHero(place::pier);
        game.press(Button::LookAround);
        view.onWait = [&] {
            for (Button b : c.presses) game.press(b);
            EXPECT_EQ(s.y, 0) << "nothing runs inside the wait";
        };
        log.clear();
        queueTick(4, 1, 1);
        game.tick();
        view.onWait = nullptr;

        EXPECT_EQ(s.y, c.y);
        EXPECT_EQ(view.portrait, c.portrait);
        EXPECT_FALSE(game.handlers().pressHeld());
        EXPECT_FALSE(game.screen().busy);
        EXPECT_EQ(GameProbe::nestedRefreshes(game), 0);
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
        game.press(Button::LookAround);
        const int line = game.screen().lineOf("kompas");
        ASSERT_GE(line, 0);
        if (c.pickBefore) game.pick(line);
        view.onWait = [&] {
            if (c.pickDuring) game.pick(line);
            if (c.useDuring) game.press(Button::Use);
        };
        log.clear();
        queueTick(4, 1, 1);
        game.tick();
        view.onWait = nullptr;

        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(game.screen().selectedLine(), c.pickedAfter);
        EXPECT_EQ(view.selected, game.screen().selected) << "the front end is told the game's pick";
    }
}

TEST_F(Tick, NothingIsCarriedOutAfterTheHerosDeath) {
    // A scare in the crypt with the vampire loose and no medallion kills.
    placeHero(place::crypt);
    s.vampire = Vampire::loose;
    view.onWait = [&] { game.press(Button::LookAround); };
    queueTick(4, 1, 1);
    game.tick();
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(std::count(log.begin(), log.end(), "message: Vampir te napada!"), 1);
    EXPECT_EQ(log.back(), "end program");
}

TEST_F(Tick, TicksDuringAWaitedSoundAreDroppedWhole) {
    placeHero(place::pier);
    s.composure = 9;
    view.onWait = [&] {
        queueTick(7, 1, 1);
        game.tick();
        game.begin(false);
    };
    queueTick(3, 1, 1);
    game.tick();
    EXPECT_EQ(random.values.size(), 3u) << "the dropped tick drew nothing";
    EXPECT_EQ(std::count(log.begin(), log.end(), "play /zvuk/vrisak.wav mode 0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "title: Pristaniste"), 1);
    EXPECT_EQ(s.composure, 8);
    EXPECT_FALSE(game.screen().busy);
}

TEST_F(Tick, AMoveWhoseExitClosedDuringTheWaitDoesNothing) {
    // "Jug" pressed in the courtyard while the front door creaks: by the time
    // the wait ends the hero is in the hall, which has no way south.
    placeHero(place::courtyard);
    game.press(Button::LookAround);
    ASSERT_TRUE(view.isEnabled(Button::South));
    int waits = 0;
    view.onWait = [&] {
        if (++waits == 1) game.press(Button::South);
    };
    log.clear();
    game.press(Button::North);
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(s.y, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "title: Ulazni hol"), 1) << "no second refresh";
    EXPECT_FALSE(game.handlers().pressHeld());

    // "Sever" refreshes in place where the north is closed, so a held press
    // must ask whether its button is enabled now rather than leave it to the
    // handler. The hero is carried to the cellar during the wait, as a rule
    // that moved him there would.
    placeHero(place::pier);
    game.press(Button::LookAround);
    view.onWait = [&] {
        game.press(Button::North);
        placeHero(place::cellar);
    };
    log.clear();
    queueTick(4, 1, 1);
    game.tick();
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
        const std::optional<int> untilNext = game.timeIs(t.now);
        EXPECT_EQ(random.values.size() == draws, t.ticks) << "at " << t.now;
        EXPECT_EQ(untilNext, t.untilNext) << "at " << t.now;
        random.values.clear();
    }
}

// A replay's clock goes by the presses alone: the time a front end tells it,
// as it tells a live game, runs nothing, draws nothing and wants no wake.
TEST_F(Tick, ThePressesClockIgnoresTheTimeTold) {
    game.setClock(Clock::EachPress);
    game.begin(false);
    log.clear();
    queueTick(4, 1, 2);  // the draws a tick would take
    for (const long long now : {0LL, 1'500LL, 3'000LL, 60'000LL})
        EXPECT_EQ(game.timeIs(now), std::nullopt) << "at " << now;
    EXPECT_EQ(random.values.size(), 3u);
    EXPECT_EQ(log, Strings{});

    // Its own tick still comes, once, after a press.
    game.press(Button::North);
    EXPECT_TRUE(game.takeOwedTick());
    EXPECT_FALSE(game.takeOwedTick());
}

// Nothing flashes more than three times a second: the face, the room's
// picture and the monsters, as a front end draws them between the times it
// tells, over a minute of the worst the timer can do in the wizard's
// library, a scare at every other tick and his lightning after each.
TEST_F(Tick, NothingOnTheScreenChangesMoreThanThreeTimesASecond) {
    placeHero(place::library);
    s.composure = 99;
    const auto drawn = [this] {
        const Screen& shown = game.screen();
        return std::tuple(shown.portrait, shown.roomPicture, shown.monsters);
    };
    auto before = drawn();
    std::vector<long long> changes;
    int ticks = 0;
    for (long long now = 0; now <= 60'000; now += 50) {
        if (random.values.empty()) {
            const bool scare = ++ticks % 2 == 0;
            queueTick(ticks % 9 + 1, ticks % 5 + 1, scare ? 1 : 20);
            if (scare) random.queueDraw(1, 10);  // the lightning hits
        }
        game.timeIs(now);
        if (drawn() != before) changes.push_back(now);
        before = drawn();
    }
    ASSERT_GE(changes.size(), 30u) << "the face moved at every tick";
    for (std::size_t i = 3; i < changes.size(); ++i)
        EXPECT_GE(changes[i] - changes[i - 3], 1000) << "four changes by " << changes[i] << " ms";
}
