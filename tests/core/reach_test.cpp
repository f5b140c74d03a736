// What some play of the game reaches: the night's requirements against the
// rule books, the walkthrough and the ways the move handlers bar.
#include "game/Reach.h"
#include "ActionFixture.h"
#include "actions/Rules.h"
#include "world/Backpack.h"

#include <gtest/gtest.h>

namespace {

class Reach : public ActionFixture {
protected:
    // Every rest of the walkthrough, then of a second night begun after it
    // with what carries over, played the same way.
    std::vector<GameState> twoNights() {
        std::vector<GameState> rests;
        game.begin(false);
        for (const WalkStep& step : walkthrough()) {
            press(step.act, step.word);
            rests.push_back(s);
        }
        game.begin(false);
        for (const WalkStep& step : walkthrough()) {
            press(step.act, step.word);
            rests.push_back(s);
        }
        return rests;
    }
};

bool carried(const GameState& s, std::string_view word) {
    for (const BackpackLine& line : backpack(s))
        if (line.word == word) return line.carried;
    return false;
}

}  // namespace

TEST_F(Reach, EveryRestOfTwoNightsIsAccountedFor) {
    const std::vector<GameState> rests = twoNights();
    ASSERT_EQ(rests.size(), 2 * walkthrough().size());
    for (std::size_t i = 0; i < rests.size(); ++i) EXPECT_EQ(reach::unaccounted(rests[i]), "") << "rest " << i + 1;
}

// The requirements checked against the books: wherever the hero can walk in
// any of those rests, every rule that fires there (a use, only with its word
// carried) leaves a state the requirements still account for.
TEST_F(Reach, EveryRuleOfTheBooksKeepsTheNightAccountedFor) {
    const std::span<const ActionRule> books[] = {examineBook(), takeBook(), useBook()};
    int fired = 0;
    for (const GameState& rest : twoNights()) {
        for (const Room& room : rooms::all()) {
            if (!reach::walkable(rest, room.at())) continue;
            GameState there = rest;
            putHero(there, room.at());
            for (std::size_t book = 0; book < std::size(books); ++book)
                for (const ActionRule& rule : books[book]) {
                    if (!rule.fires(rule.word, there) || (book == 2 && !carried(there, rule.word))) continue;
                    GameState after = there;
                    for (const Step& step : rule.steps)
                        if (step.kind == Step::Kind::Change) step.change(after);
                    ++fired;
                    EXPECT_EQ(reach::unaccounted(after), "")
                        << "\"" << rule.word << "\" in " << rooms::drawn(room, there)->title;
                }
        }
    }
    EXPECT_GT(fired, 1000);
}

// Each way the requirements take as barred is barred by its move's handler,
// exactly while its guard fails.
TEST_F(Reach, TheBarsAreThoseOfTheMoveHandlers) {
    const std::function<void(GameState&)> states[] = {
        [](GameState&) {},
        [](GameState& g) { g.monkAtRest = 1; },
        [](GameState& g) { g.rope.carried = true; },
        [](GameState& g) { g.candlestick.lit = true; },
        [](GameState& g) { g.rope.carried = g.candlestick.lit = true; },
    };
    for (const reach::Bar& bar : reach::bars())
        for (std::size_t i = 0; i < std::size(states); ++i) {
            placeIn(bar.at, states[i]);
            press(bar.move);
            EXPECT_EQ(where(s) != bar.at, bar.passes(s)) << name(bar.move) << " in state " << i;
        }
}

// The first steps, pressed one after another on the real game, lead from the
// pier to every room the night has opened, and nowhere that it has not.
TEST_F(Reach, TheFirstStepsLeadToEveryRoomTheNightHasOpened) {
    const std::vector<GameState> rests = twoNights();
    for (const GameState& night : {rests[30], rests[walkthrough().size() - 1]}) {
        for (const Room& room : rooms::all()) {
            placeIn(place::pier, [&](GameState& g) {
                g = night;
                putHero(g, place::pier);
            });
            if (!reach::walkable(s, room.at())) {
                EXPECT_FALSE(reach::firstStep(s, room.at()));
                continue;
            }
            for (int steps = 0; steps < 20 && where(s) != room.at(); ++steps) {
                const std::optional<Button> step = reach::firstStep(s, room.at());
                ASSERT_TRUE(step) << rooms::drawn(room, s)->title;
                press(*step);
            }
            EXPECT_EQ(where(s), room.at()) << rooms::drawn(room, s)->title;
            EXPECT_FALSE(reach::firstStep(s, room.at()));
        }
    }
}
