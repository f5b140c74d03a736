// The title screen's START and IZLAZ, as every front end runs them.
#include "game/Title.h"
#include "game/Session.h"
#include "support/GameProbe.h"
#include "support/Night.h"
#include "support/Recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A run of the program on a recording front end that holds every box open.
class TitleButtons : public ::testing::Test {
protected:
    TitleButtons() {
        view.watch(session.screen(), {[this](unsigned box, std::string typed) { session.answer(box, typed); },
                                      [this] { session.soundEnded(); }});
        view.holdBoxes = true;
    }
    Log log;
    RecordingView view{log};
    RecordingSound sound{log};
    ScriptedRandom random;
    Session session{view, sound, random};
};

}  // namespace

TEST_F(TitleButtons, StartReadsItsBoxesInTurnThenOpensTheGameAndDropsPressesMeanwhile) {
    session.start(3, false);
    const unsigned first = session.screen().box.id;
    session.start(3, false);  // dropped while a box is open
    session.leave();          // dropped too
    EXPECT_EQ(session.screen().window, Screen::Window::Title);
    view.answerBox();
    session.answer(first);  // the first box answered again: nothing more
    EXPECT_EQ(session.screen().box.text, title::kStartMessages[1]);
    view.answerBox();
    EXPECT_EQ(session.screen().window, Screen::Window::Game);
    ASSERT_TRUE(session.game());
    EXPECT_EQ(session.state().composure, 17);
    EXPECT_EQ(session.screen().composureMaximum, 17);
    EXPECT_EQ(std::count(log.begin(), log.end(), "message: " + std::string(title::kStartMessages[0])), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "message: " + std::string(title::kStartMessages[1])), 1);
}

TEST_F(TitleButtons, IzlazSilencesTheMusicAndClosesTheProgram) {
    session.load();
    EXPECT_EQ(log, (Log{"play /klavir.wav mode 9"}));
    EXPECT_EQ(session.state().composure, 5);
    log.clear();
    session.leave();
    EXPECT_EQ(log, (Log{"play /nista.wav mode 1"}));
    EXPECT_EQ(session.screen().window, Screen::Window::Closed);
    session.start(0, false);  // nothing opens on a closed program
    EXPECT_EQ(session.screen().box.kind, Screen::Box::Kind::None);
}

// "Iskljuci muziku" goes with START and "Nastavi": the game they open plays
// its music, or silence, as the switch was then, whenever muzika runs.
TEST(TitleSwitch, GoesWithStartAndNastaviAndHoldsForTheirGame) {
    MemoryStore store;
    Night run(store);
    const auto music = [&run] {
        Log heard;
        for (const std::string& e : run.log)
            if (e == "play /pozadina.wav mode 9" || e == "play /nista.wav mode 1") heard.push_back(e);
        return heard;
    };
    const std::string on = "play /pozadina.wav mode 9", off = "play /nista.wav mode 1";
    const struct {
        const char* what;
        std::function<void(Session&)> open;
        const std::string& heard;
    } cases[] = {
        {"START, switched off", [](Session& s) { s.start(0, true); }, off},
        {"START", [](Session& s) { s.start(0, false); }, on},
        {"Nastavi, switched off", [](Session& s) { s.continueGame(true); }, off},
        {"Nastavi", [](Session& s) { s.continueGame(false); }, on},
    };
    for (const auto& c : cases) {
        run.log.clear();
        c.open(run.session);
        ASSERT_TRUE(run.session.game()) << c.what;
        GameProbe::playMusic(*run.session.game());
        EXPECT_EQ(music(), (Log{c.heard, c.heard})) << c.what;
        // Under way, then broken off: offered for the next "Nastavi".
        run.play(0, 2);
        run.session.breakOff();
        ASSERT_TRUE(run.session.screen().savedGame) << c.what;
    }
}

// Timer1 on the title: from its place in the frame the story wraps once it
// is below -8600 twips, first after 102 steps and then every 97.
TEST(TitleStory, WrapsFirstAfter102StepsThenEvery97) {
    title::StoryScroll story;
    EXPECT_EQ(story.top(), 1560);
    std::vector<int> tops;
    for (int i = 0; i < 103 + 2 * 97; ++i) {
        story.step();
        tops.push_back(story.top());
    }
    EXPECT_EQ(tops[100], -8540);
    EXPECT_EQ(tops[101], -8640);  // step 102: below the mark, wraps at the next
    EXPECT_EQ(tops[102], 900);
    for (size_t i = 102 + 97; i < tops.size(); ++i) ASSERT_EQ(tops[i], tops[i - 97]) << i;
    EXPECT_EQ(*std::min_element(tops.begin() + 102, tops.end()), -8700);  // -8600 is not yet below
    EXPECT_EQ(*std::max_element(tops.begin() + 102, tops.end()), 900);
}
