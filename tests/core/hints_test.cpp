// Hints on request ("Savet"): a player who knows nothing and does only what
// the hints' answers name escapes, wherever on the night's way he starts and
// in every language; and a hint changes nothing of the game.
#include "game/Hints.h"
#include "actions/Goals.h"
#include "game/Design.h"
#include "support/Night.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using hints::Grade;

// Counts the writes it is handed, and refuses as many as it is told to.
class CountingStore final : public SaveStore {
public:
    std::optional<std::string> bytes;
    int writes = 0;
    int refusals = 0;
    std::optional<std::string> read() override { return bytes; }
    StoreTrouble write(std::string_view b) override {
        ++writes;
        if (refusals > 0 && refusals--) return StoreTrouble::Other;
        bytes = std::string(b);
        return StoreTrouble::None;
    }
    void remove() override { bytes.reset(); }
    void keepAside() override {}
};

std::string savedGame(const std::string& name) {
    std::ifstream in(MRKODOL_SOURCE_DIR "/tests/fuzz/saves/" + name);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Speaking {
public:
    explicit Speaking(std::string_view language) { EXPECT_TRUE(text::use(language)); }
    ~Speaking() { text::use(text::kSource); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// Asks for hints until one answers with a step, and takes exactly that step
// as the player reads it: the button by its caption, the word in his language.
class Follower {
public:
    explicit Follower(Night& night) : night_(night) {}

    hints::Asked ask() {
        std::optional<hints::Asked> asked;
        for (int n = 0; n < 3 && (!asked || asked->grade != Grade::Answer); ++n) {
            asked = night_.session.hint();
            if (!asked) break;
        }
        EXPECT_TRUE(asked && asked->grade == Grade::Answer) << "three asks and no answer";
        return asked.value_or(hints::Asked{&lostGoal(), Grade::Nudge, {Button::LookAround, {}}, {}});
    }

    // Whether the game took the step the answer named.
    bool take(const hints::Asked& asked) {
        const auto [button, id] = asked.step;
        const std::string word(text::tr(text::kTyped, id));
        const std::string caption(text::tr(design::gameScreen.control(button).caption));
        EXPECT_NE(asked.text.find('"' + caption + '"'), std::string::npos) << asked.text;
        if (!word.empty()) {
            EXPECT_NE(asked.text.find('"' + word + '"'), std::string::npos) << asked.text;
        }
        if (button == Button::Examine || button == Button::Take) night_.view.answers = {word};
        if (button == Button::Use) {
            night_.session.pick(night_.session.screen().lineOf(word));
            if (night_.session.screen().selected < 0) return false;
        }
        return night_.session.press(button) == Pressed::Taken;
    }

    // The steps it took to the escape, each named by a hint; -1 if a hint
    // named a step the game would not take, or it never got away.
    int toTheEscape() {
        const auto escapes = [&] {
            return std::count(night_.view.events.begin(), night_.view.events.end(), Event::Escape);
        };
        const auto before = escapes();
        for (int steps = 0; steps < 300; ++steps) {
            if (escapes() > before) return steps;
            const hints::Asked asked = ask();
            if (!take(asked)) {
                ADD_FAILURE() << "the game took no \"" << asked.text << "\" (" << asked.goal->name << ")";
                return -1;
            }
        }
        return -1;
    }

private:
    Night& night_;
};

struct Start {
    const char* what;
    std::function<void(Night&, CountingStore&)> begin;
};

void fromSave(Night& night, CountingStore& store, const char* name) {
    store.bytes = savedGame(name);
    night.session.lookForSavedGame();
    ASSERT_TRUE(night.session.screen().savedGame) << name;
    night.session.continueGame(false);
}

const Start kStarts[] = {
    {"a new game", [](Night& n, CountingStore&) { n.session.openGame(0, false); }},
    {"a game saved at the door", [](Night& n, CountingStore& s) { fromSave(n, s, "walkthrough-2"); }},
    {"a game saved in the bathroom", [](Night& n, CountingStore& s) { fromSave(n, s, "walkthrough-12"); }},
    {"a game saved with the wizard dead", [](Night& n, CountingStore& s) { fromSave(n, s, "walkthrough-30"); }},
    {"a game saved in the cellar", [](Night& n, CountingStore& s) { fromSave(n, s, "walkthrough-48"); }},
    {"a game saved with the treasure", [](Night& n, CountingStore& s) { fromSave(n, s, "walkthrough-60"); }},
    {"a second night",
     [](Night& n, CountingStore&) {
         // The first night as the walkthrough plays it, in its words.
         const std::string speaking(text::current());
         text::use(text::kSource);
         n.session.openGame(0, false);
         n.play(0, walkthrough().size());
         n.session.press(Button::Quit);
         text::use(speaking);
         n.session.openGame(3, false);
     }},
};

}  // namespace

TEST(Hints, APlayerWhoFollowsOnlyTheAnswersEscapes) {
    for (const std::string_view language : text::languages()) {
        Speaking speaking(language);
        for (const Start& start : kStarts) {
            SCOPED_TRACE(std::string(language) + ", " + start.what);
            CountingStore store;
            Night night(store);
            start.begin(night, store);
            ASSERT_EQ(night.session.screen().window, Screen::Window::Game);
            Follower follower(night);
            const int steps = follower.toTheEscape();
            ASSERT_GE(steps, 0);
            // The hints walk the whole night, and no longer than the walkthrough does.
            if (std::string_view(start.what) == "a new game") {
                EXPECT_EQ(steps, static_cast<int>(walkthrough().size()));
            }

            // The night won: a nudge that says so, and at last the answer is KRAJ.
            const std::optional<hints::Asked> won = night.session.hint();
            ASSERT_TRUE(won);
            EXPECT_EQ(won->goal, &nightWon());
            EXPECT_EQ(won->grade, Grade::Nudge);
            const hints::Asked quit = follower.ask();
            EXPECT_EQ(quit.step, (hints::Step{Button::Quit, {}}));
            EXPECT_TRUE(follower.take(quit));
            EXPECT_EQ(night.session.screen().window, Screen::Window::Title);
        }
    }
}

// Grade by grade for one goal, the nudge again for the next; and the game
// as it was: no field, no composure, no draw of the ambient timer (its tick
// owed to a press), no save, the line picked still picked.
TEST(Hints, GoOneGradeFurtherPerAskAndChangeNothing) {
    struct Moment {
        const char* what;
        std::size_t played;  // steps of the walkthrough
        const char* goal;
        hints::Step answer;
    };
    const Moment moments[] = {
        {"at the pier", 0, "into the house", {Button::North, {}}},
        {"before the plug", 7, "the ring from the drained tub", {Button::Take, "chep"}},
        {"with the key, the candlestick upstairs", 16, "the candlestick", {Button::North, {}}},
        {"with the wizard dead", 23, "the wizard", {Button::Examine, "charobnjak"}},
        {"the candle unlit, anywhere", 25, "the candle", {Button::Use, "svecnjak"}},
        {"with the vampire loose", 47, "the vampire", {Button::Use, "bodez"}},
        {"away", walkthrough().size(), "the night won", {Button::Quit, {}}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        CountingStore store;
        Night night(store);
        night.session.openGame(0, false);
        night.play(0, m.played);
        if (!night.session.screen().backpack.empty()) night.session.pick(0);
        const GameState state = night.session.state();
        const Screen before = night.session.screen();
        const long draws = std::stol(night.random.where().substr(night.random.where().find(' ') + 1));
        const int writes = store.writes;
        const std::optional<std::string> saved = store.bytes;

        std::vector<Grade> grades;
        for (int ask = 0; ask < 4; ++ask) {
            const std::optional<hints::Asked> asked = night.session.hint();
            ASSERT_TRUE(asked);
            EXPECT_EQ(asked->goal->name, m.goal);
            EXPECT_EQ(asked->step, m.answer);
            EXPECT_EQ(night.log.back(), "message: " + asked->text);
            grades.push_back(asked->grade);
        }
        EXPECT_EQ(grades, (std::vector<Grade>{Grade::Nudge, Grade::Clue, Grade::Answer, Grade::Answer}));

        EXPECT_EQ(night.session.state(), state);
        EXPECT_EQ(night.session.screen().selected, before.selected);
        EXPECT_EQ(night.session.screen().portrait, before.portrait);
        EXPECT_FALSE(night.session.screen().busy);
        EXPECT_EQ(night.random.where(), std::to_string(255) + " " + std::to_string(draws)) << "a tick came";
        EXPECT_EQ(store.writes, writes);
        EXPECT_EQ(store.bytes, saved);

        // The step taken, the next goal, or the same goal's next step, starts
        // anew or goes on at the answer.
        night.session.press(Button::LookAround);
        EXPECT_EQ(night.random.where(), std::to_string(255) + " " + std::to_string(draws + 3))
            << "the press after owes its tick as before";
    }
}

TEST(Hints, NoneWhileABoxIsOpen) {
    CountingStore store;
    Night night(store);
    night.session.openGame(0, false);
    night.view.holdBoxes = true;
    night.session.press(Button::Examine);
    const unsigned box = night.session.screen().box.id;
    EXPECT_FALSE(night.session.hint());
    EXPECT_EQ(night.session.screen().box.id, box);
    night.view.answerBox("kapija");
    night.view.answerBox();
    EXPECT_TRUE(night.session.hint()) << "once the box is read";
}

// A rest the store would not keep is written again at the next rest a player
// would miss; a hint's is none of them.
TEST(Hints, WriteNothingEvenWithARestUnkept) {
    CountingStore store;
    store.refusals = 1;
    Night night(store);
    night.session.openGame(0, false);
    night.play(0, 1);
    ASSERT_EQ(store.writes, 1);
    ASSERT_FALSE(store.bytes);
    ASSERT_TRUE(night.session.hint());
    EXPECT_EQ(store.writes, 1);
    night.play(1, 2);
    EXPECT_EQ(store.writes, 2);
    EXPECT_TRUE(store.bytes);
}
