// The whole game through the core, pier to escape.
#include "ActionFixture.h"

#include <algorithm>

class Walkthrough : public ActionFixture {};

TEST_F(Walkthrough, PlaysFromThePierToTheEscape) {
    // Composure starts at 20 and must still be 20 after the last step, so no step of the
    // walkthrough may cost or restore any.
    s.composure = 20;
    game.begin(false);
    int n = 0;
    for (const WalkStep& step : walkthrough()) {
        ++n;
        log.clear();
        // Before each press, a Use step must find its word in the backpack on screen, and any act
        // ordered before Examine must be an enabled button in the current room.
        if (step.act == Button::Use) {
            ASSERT_NE(std::find(view.backpack.begin(), view.backpack.end(), step.word), view.backpack.end())
                << "step " << n << ": no " << step.word << " in the backpack";
        } else if (step.act < Button::Examine) {
            ASSERT_TRUE(view.isEnabled(static_cast<Button>(static_cast<int>(step.act))))
                << "step " << n << ": " << name(step.act) << " is disabled in " << view.title;
        }
        press(step.act, step.word);
        ASSERT_TRUE(sameMessages(step.messages, messages())) << "step " << n << " (" << step.word << ")";
        ASSERT_EQ(view.title, step.room) << "step " << n;
        ASSERT_FALSE(game.ended()) << "step " << n;
    }

    EXPECT_EQ(view.backpack, kEscapeBackpack);
    EXPECT_EQ(messages(), (Strings{"Pobegao si!!!!"}));
    EXPECT_EQ(s.composure, 20);
    // The escape ends nothing: the boat shows the way out again.
    log.clear();
    // Using the boat again after the escape repeats the same single message, so the game has not
    // ended.
    press(Button::Use, "chamac");
    EXPECT_EQ(messages(), (Strings{"Pobegao si!!!!"}));
}
