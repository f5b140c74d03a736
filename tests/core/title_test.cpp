// The title screen's START and IZLAZ, as every front end runs them.
#include "game/Title.h"
#include "support/Recording.h"

#include <gtest/gtest.h>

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
