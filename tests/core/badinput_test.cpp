// Whatever lands in the input box: examine answers its fallback, take says
// nothing, and neither changes the game. Each case hides a word that would
// fire: "kamin" in the living room, where the map is still in the fireplace,
// and "mapa" in the library, where it lies on the table.
#include "ActionFixture.h"

#include <functional>
#include <string>

using namespace std::string_literals;

namespace {

std::string repeatedTo(const std::string& unit, size_t bytes) {
    std::string out;
    out.reserve(bytes + unit.size());
    while (out.size() < bytes) out += unit;
    return out;
}

// Turns the word that would fire into what the player typed instead.
struct Typed {
    const char* what;
    std::function<std::string(const std::string&)> typed;
};

const Typed kTyped[] = {
    {"empty", [](const std::string&) { return ""s; }},
    {"blanks only", [](const std::string&) { return "   "s; }},
    {"a 1 MB paste of the word", [](const std::string& w) { return repeatedTo(w, 1 << 20); }},
    {"a 1 MB paste of one byte", [](const std::string& w) { return std::string(1 << 20, w[0]); }},
    {"tab, return and an escape sequence", [](const std::string& w) { return "\t\r\x1b[2J" + w; }},
    {"trailing newline", [](const std::string& w) { return w + "\n"; }},
    {"NUL after the word", [](const std::string& w) { return w + "\0"s; }},
    {"NUL before the word", [](const std::string& w) { return "\0"s + w; }},
    {"every control byte",
     [](const std::string&) {
         std::string s;
         for (char c = 1; c < 32; ++c) s += c;
         return s + "\x7f";
     }},
    {"invalid UTF-8 bytes", [](const std::string& w) { return "\xff\xfe\xfd" + w; }},
    {"a cut-off UTF-8 sequence", [](const std::string& w) { return w + "\xc3"; }},
    {"an overlong slash", [](const std::string&) { return "\xc0\xaf"s; }},
    {"a lone surrogate, encoded", [](const std::string& w) { return "\xed\xa0\x80" + w; }},
    {"right-to-left override", [](const std::string& w) { return "\u202e" + w; }},
    {"Hebrew", [](const std::string&) { return "\u05e7\u05de\u05d9\u05df"s; }},
    {"Arabic", [](const std::string&) { return "\u0643\u0627\u0645\u064a\u0646"s; }},
    {"emoji", [](const std::string& w) { return "\U0001F525" + w + "\U0001F47B"; }},
    {"a family emoji joined by ZWJ", [](const std::string&) { return "\U0001F468\u200d\U0001F469\u200d\U0001F467"s; }},
    {"a combining accent", [](const std::string& w) { return w + "\u0301"; }},
    {"fullwidth letters", [](const std::string&) { return "\uff4b\uff41\uff4d\uff49\uff4e"s; }},
};

}  // namespace

class BadInput : public ActionFixture {};

TEST_F(BadInput, ExamineAnswersItsFallbackAndChangesNothing) {
    for (const Typed& t : kTyped) {
        placeIn(place::livingRoom, nullptr);
        const GameState before = s;
        press(Button::Examine, t.typed("kamin"));
        EXPECT_EQ(messages(), Strings{"Nishta nisam nashao"}) << t.what;
        EXPECT_EQ(s, before) << t.what;
        EXPECT_EQ(view.title, "Dnevna soba") << t.what;
        EXPECT_FALSE(game.screen().busy) << t.what;
    }
    // The same room answers the word itself.
    placeIn(place::livingRoom, nullptr);
    press(Button::Examine, "kamin");
    EXPECT_EQ(messages(), Strings{"Pronashao sam nekakvu mapu u kaminu!"});
}

TEST_F(BadInput, TakeSaysNothingAndChangesNothing) {
    for (const Typed& t : kTyped) {
        placeIn(place::library, [](GameState& g) { g.wizardDead = 1; });  // the map lies in the quiet library
        const GameState before = s;
        press(Button::Take, t.typed("mapa"));
        EXPECT_EQ(messages(), Strings{}) << t.what;
        EXPECT_EQ(s, before) << t.what;
        EXPECT_TRUE(view.backpack.empty()) << t.what;
    }
    placeIn(place::library, [](GameState& g) { g.wizardDead = 1; });
    press(Button::Take, "mapa");
    EXPECT_EQ(messages(), Strings{"Uzeo sam mapu!"});
}
