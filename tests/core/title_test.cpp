// The title screen's START and IZLAZ, as every front end runs them.
#include "game/Title.h"
#include "support/Recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class Front : public title::Buttons::Front {
public:
    explicit Front(Log& log) : log_(log) {}
    std::function<void()> openBox;  // the box on screen, to be closed

    void message(std::string_view text, std::function<void()> closed) override {
        log_.push_back("message: " + std::string(text));
        openBox = std::move(closed);
    }
    void openGame() override { log_.push_back("game screen"); }
    void endProgram() override { log_.push_back("end"); }

private:
    Log& log_;
};

}  // namespace

TEST(TitleButtons, StartReadsItsBoxesInTurnThenOpensTheGameAndDropsPressesMeanwhile) {
    Log log;
    RecordingSound sound(log);
    Front front(log);
    title::Buttons buttons(sound, front);

    buttons.start();
    const std::function<void()> first = front.openBox;
    buttons.start();  // dropped while a box is open
    buttons.leave();  // dropped too
    EXPECT_TRUE(buttons.busy());
    std::exchange(front.openBox, {})();
    first();  // the first box answered again: nothing more
    std::exchange(front.openBox, {})();
    EXPECT_FALSE(buttons.busy());
    EXPECT_EQ(log, (Log{"message: " + std::string(title::kStartMessages[0]),
                        "message: " + std::string(title::kStartMessages[1]), "game screen"}));

    log.clear();
    buttons.leave();
    EXPECT_EQ(log, (Log{"play /nista.wav mode 1", "end"}));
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
