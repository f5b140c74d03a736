// The catalogue as the core reads it: the language chosen from the
// environment, and the typed words of each language leading to their ids.
#include "text/Text.h"
#include "actions/Rules.h"
#include "world/Backpack.h"
#include "world/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

// Back to the source language whatever a test switched to.
struct Language {
    explicit Language(std::string_view l) { EXPECT_TRUE(text::use(l)); }
    ~Language() { text::use(text::kSource); }
};

// Every word a rule or the backpack keys on.
std::set<std::string_view> typedIds() {
    std::set<std::string_view> ids;
    for (const auto book : {examineBook(), takeBook(), useBook()})
        for (const ActionRule& rule : book) ids.insert(rule.word);
    for (const BackpackLine& line : backpack(GameState{})) ids.insert(line.word);
    return ids;
}

}  // namespace

TEST(Language, IsChosenFromTheEnvironmentAsGettextDoes) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string_view language;
    };
    const Case cases[] = {
        {{}, "sr"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "en"}}, "en"},
        {{{"LANG", "C"}}, "sr"},
        {{{"LANG", "C.UTF-8"}}, "sr"},
        {{{"LANG", "POSIX"}}, "sr"},
        {{{"LANG", "sr_RS.UTF-8"}}, "sr"},
        {{{"LANG", "sr_RS@latin"}}, "sr"},
        {{{"LANG", "de_DE.UTF-8"}}, "sr"},  // no catalogue
        {{{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "sr_RS.UTF-8"}}, "en"},
        {{{"LC_ALL", "sr_RS.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "sr"},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, "sr"},
        {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, "en"},  // empty is unset
        {{{"LANGUAGE", "en"}, {"LANG", "sr_RS.UTF-8"}}, "en"},
        {{{"LANGUAGE", "de:fr:en_US"}, {"LANG", "sr_RS.UTF-8"}}, "en"},
        {{{"LANGUAGE", "sr:en"}, {"LANG", "en_US.UTF-8"}}, "sr"},
        {{{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANGUAGE", "en"}, {"LANG", "C"}}, "sr"},  // the C locale ignores LANGUAGE
        {{{"LANGUAGE", "en"}}, "sr"},
    };
    for (const Case& c : cases) {
        std::string described;
        for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
        EXPECT_EQ(text::chosen([&](const char* name) -> const char* {
                      const auto found = c.environment.find(name);
                      return found == c.environment.end() ? nullptr : found->second.c_str();
                  }),
                  c.language)
            << described;
    }
}

TEST(Language, OnlyOneWithACatalogueIsTaken) {
    EXPECT_EQ(text::current(), text::kSource);
    EXPECT_FALSE(text::use("de"));
    EXPECT_FALSE(text::use(""));
    EXPECT_EQ(text::current(), text::kSource);
    const Language english("en");
    EXPECT_EQ(text::current(), "en");
}

// Serbian is the source, shown and matched exactly as written.
TEST(TypedWords, SerbianIsItsOwnId) {
    for (const std::string_view id : typedIds()) {
        EXPECT_EQ(text::tr(text::kTyped, id), id);
        EXPECT_EQ(text::typedId(id), id);
    }
    EXPECT_EQ(text::typedId("Kamin"), "Kamin");  // no rule matches it, as before
}

// Each English word leads back to its own id, and only the English word
// does: no two ids share a word, and a Serbian word means nothing.
TEST(TypedWords, EveryEnglishWordLeadsToItsIdAlone) {
    const Language english("en");
    std::set<std::string_view> words;
    for (const std::string_view id : typedIds()) {
        const std::string_view word = text::tr(text::kTyped, id);
        EXPECT_TRUE(words.insert(word).second) << "two ids are typed as " << word;
        EXPECT_EQ(text::typedId(word), id) << word;
        EXPECT_EQ(text::typedId(std::string(word) + " "), "") << "blanks count, as in Serbian";
    }
    for (const std::string_view id : typedIds()) {
        if (!words.count(id)) {
            EXPECT_EQ(text::typedId(id), "") << id;
        }
    }
}

// A player who cannot hear reads each sound in brackets, in the game's own
// voice: Serbian in Latin letters without diacritics, every other language
// translated. Silence alone says nothing.
TEST(Captions, EverySoundButSilenceIsCaptionedInEveryLanguage) {
    for (const std::string_view language : text::languages()) {
        const Language in(language);
        for (const SoundFile& sound : sound::all) {
            if (sound.path == sound::silence.path) {
                EXPECT_TRUE(sound.caption.empty());
                continue;
            }
            const std::string_view caption = text::tr(sound.caption);
            EXPECT_TRUE(caption.size() > 2 && caption.front() == '[' && caption.back() == ']')
                << language << " " << sound.path << ": " << caption;
            if (language == text::kSource)
                EXPECT_TRUE(std::all_of(caption.begin(), caption.end(), [](char c) {
                    return static_cast<unsigned char>(c) < 0x80;
                })) << caption;
            else
                EXPECT_NE(caption, sound.caption) << language << " " << sound.path << " is not translated";
        }
    }
    std::set<std::string_view> paths;
    for (const SoundFile& sound : sound::all) EXPECT_TRUE(paths.insert(sound.path).second) << sound.path << " twice";
}
