// The terminal's one table of commands, in every language it speaks: what
// a translation or a new row could break without any transcript noticing.
#include "terminal/Verbs.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

// The parser takes the first row a typed name matches and lowers the line
// first: a name two commands share leaves the second out of reach, and one
// with a capital letter or, for a command that takes a word, a blank
// (the line is cut at its first) cannot be typed at all.
TEST(Verbs, EveryNameReachesItsOwnCommandInEveryLanguage) {
    for (const std::string_view language : text::languages()) {
        ASSERT_TRUE(text::use(language));
        std::map<std::string_view, std::string_view> named;  // a name as typed, the command it means
        for (const VerbRow& v : kVerbs)
            for (const std::string_view id : {v.word, v.shortForm, v.also}) {
                if (id.empty()) continue;
                const std::string_view name = text::tr(text::kCommand, id);
                const auto [at, fresh] = named.emplace(name, v.word);
                EXPECT_TRUE(fresh) << language << ": \"" << name << "\" means " << at->second << " and " << v.word;
                EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); }))
                    << language << ": " << name;
                EXPECT_FALSE(v.takesWord && name.find(' ') != std::string_view::npos) << language << ": " << name;
            }
    }
    text::use(text::kSource);
}

// A hint names the button to press as the line that presses it, so every
// button needs a command; a command that presses one must name it; and the
// help tells every command but the moves (which share one line) by a line
// of its own.
TEST(Verbs, EveryButtonIsPressedByOneCommandAndEveryCommandIsTold) {
    for (int b = 0; b <= static_cast<int>(Button::Portrait); ++b) {
        const auto pressing = [b](const VerbRow& v) { return v.button == static_cast<Button>(b); };
        EXPECT_EQ(std::count_if(kVerbs.begin(), kVerbs.end(), pressing), 1) << "button " << b;
    }
    for (const VerbRow& v : kVerbs) {
        EXPECT_EQ(v.verb == Verb::Press, v.button.has_value()) << v.word;
        EXPECT_EQ(v.help.empty(), v.button && isMove(*v.button)) << v.word;
    }
}

}  // namespace
