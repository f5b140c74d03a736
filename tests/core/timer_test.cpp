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
    s.dole = 1;
    for (const Case& c : cases) {
        log.clear();
        queueTick(c.frame, c.sound, c.roll);
        game.Timer1_Timer();
        EXPECT_EQ(log, Strings{"portrait: /resursi/lurak" + std::to_string(c.frame) + ".gif"});
        EXPECT_EQ(game.portraitFrame(), c.frame);
        EXPECT_TRUE(random.values.empty()) << "both draws are made at every tick";
    }
    EXPECT_EQ(s.dole, 1);
}

TEST_F(Tick, ScareShowsThePictureWaitsOnItsSoundThenRefreshesAndRestartsTheMusic) {
    const char* sounds[] = {"/zvuk/vrisak.wav", "/zvuk/Vampir.wav", "/zvuk/auu.wav", "/zvuk/sova.wav",
                            "/zvuk/smeh1.wav"};
    placeHero(2, 0, 1);
    s.prisebnost = 7;
    for (int sound = 1; sound <= 5; ++sound) {
        log.clear();
        queueTick(4, sound, 1);
        game.Timer1_Timer();
        const Strings head(log.begin(), log.begin() + 4);
        EXPECT_EQ(head, (Strings{"portrait: /resursi/lurak4.gif", "portrait: /resursi/strah.gif",
                                 "play " + std::string(sounds[sound - 1]) + " mode 0",
                                 "composure: " + std::to_string(7 - sound)}));
        EXPECT_GT(indexOf("title: Pristaniste"), 3);
        EXPECT_EQ(log.back(), "play /pozadina.wav mode 9");
        EXPECT_EQ(s.prisebnost, 7 - sound);
        EXPECT_EQ(view.portrait, "/resursi/strah.gif");  // until the next tick
    }
    sound.musicOff = true;
    queueTick(4, 1, 1);
    game.Timer1_Timer();
    EXPECT_EQ(log.back(), "play /nista.wav mode 1");
}

TEST_F(Tick, ComposureGoesOnFallingBelowZero) {
    placeHero(2, 0, 1);
    s.prisebnost = 0;
    for (int i = 0; i < 2; ++i) {
        queueTick(2, 2, 1);
        game.Timer1_Timer();
    }
    EXPECT_EQ(s.prisebnost, -2);
    EXPECT_EQ(view.composure, -2.0f);
    EXPECT_FALSE(game.ended());
}

TEST_F(Tick, ScareInTheLibraryBringsTheWizardBetweenTheRefreshAndTheMusic) {
    placeHero(1, 5, 2);
    s.prisebnost = 3;
    queueTick(1, 3, 1);
    random.queueDraw(1, 10);  // the lightning hits
    game.Timer1_Timer();

    const int scare = indexOf("play /zvuk/auu.wav mode 0");
    const int bar = indexOf("composure: 2");
    const int attack = indexOf("message: Zli charobnjak shalje munje na tebe!!!");
    ASSERT_GE(scare, 0);
    EXPECT_LT(scare, bar);
    EXPECT_LT(bar, attack);
    EXPECT_EQ(messages(), (Strings{"Zli charobnjak shalje munje na tebe!!!", "Munje zlog charobnjaka su te sprzile!"}));
    EXPECT_EQ(log.back(), "play /pozadina.wav mode 9");
    EXPECT_EQ(s.prisebnost, 2);
}

TEST_F(Tick, ScareInTheCryptBringsTheVampireAgain) {
    placeHero(1, 2, 0);
    s.vampirStanje = 1;
    s.medaljon.uzet = true;
    queueTick(6, 5, 1);
    game.Timer1_Timer();
    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Ugledavsi ogrlicu sa krstom vampir se sklonio..."}));
    EXPECT_LT(indexOf("play /zvuk/smeh1.wav mode 0"), indexOf("message: Vampir te napada!"));
    EXPECT_EQ(log.back(), "play /pozadina.wav mode 9");

    // Without the medallion the scare's refresh kills, and no music follows.
    s.medaljon.uzet = false;
    log.clear();
    queueTick(6, 5, 1);
    game.Timer1_Timer();
    EXPECT_EQ(messages(), (Strings{"Vampir te napada!", "Vampir te savladao i ubio..."}));
    EXPECT_EQ(log.back(), "end program");
    EXPECT_TRUE(game.ended());

    log.clear();
    queueTick(6, 5, 1);
    game.Timer1_Timer();
    EXPECT_TRUE(log.empty());
}

TEST_F(Tick, TicksAndPressesWhileABoxOrAWaitedSoundIsOpenAreDropped) {
    // A tick while the wizard's box from a look around is open.
    placeHero(1, 5, 2);
    random.queueDraw(2, 10);
    int boxes = 0;
    view.onMessage = [&](const std::string&) {
        ++boxes;
        queueTick(3, 1, 1);
        game.Timer1_Timer();
        game.Command12_Click();
    };
    game.Command12_Click();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(indexOf("portrait: /resursi/lurak3.gif"), -1);
    EXPECT_EQ(random.values.size(), 3u) << "the dropped tick drew nothing";
    EXPECT_EQ(game.nestedRefreshes(), 0);
    EXPECT_EQ(s.prisebnost, 0);

    // Ticks and presses while a scare's sound is being waited for.
    view.onMessage = nullptr;
    random.values.clear();
    placeHero(2, 0, 1);
    s.prisebnost = 9;
    sound.onWait = [&](const std::string&) {
        queueTick(7, 1, 1);
        game.Timer1_Timer();
        game.Command12_Click();
        game.Form_Activate();
    };
    log.clear();
    queueTick(3, 1, 1);
    game.Timer1_Timer();
    const int wait = indexOf("play /zvuk/vrisak.wav mode 0");
    ASSERT_GE(wait, 0);
    EXPECT_EQ(log.at(wait + 1), "composure: 8");
    EXPECT_EQ(std::count(log.begin(), log.end(), "title: Pristaniste"), 1);
    EXPECT_EQ(s.prisebnost, 8);
    EXPECT_EQ(game.portraitFrame(), 3);
    EXPECT_EQ(game.nestedRefreshes(), 0);
    EXPECT_FALSE(game.busy());
}
