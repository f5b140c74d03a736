// The windows' design table, which every front end lays out from.
#include "game/Design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

TEST(DesignTable, EveryNameItUsesIsOneControlOfItsWindow) {
    for (const design::Window* window : {&design::gameScreen, &design::titleScreen}) {
        std::set<std::string_view> names;
        for (const design::Control& c : window->controls) {
            EXPECT_TRUE(names.insert(c.name).second) << window->name << ": " << c.name << " twice";
        }
        for (const design::Control& c : window->controls) {
            if (c.face != Face::None) {
                EXPECT_GT(c.points, 0) << c.name;
            }
            if (!c.frame.empty()) {
                EXPECT_TRUE(names.count(c.frame)) << c.name << " in " << c.frame;
                continue;  // a frame clips what lies in it (the story scrolls through its own)
            }
            EXPECT_LE(c.box.left + c.box.width, window->client.width) << c.name;
            EXPECT_LE(c.box.top + c.box.height, window->client.height) << c.name;
        }
        std::set<std::string_view> tabs;
        for (std::string_view name : window->tabOrder) {
            EXPECT_TRUE(names.count(name)) << window->name << " tabs to " << name;
            EXPECT_TRUE(tabs.insert(name).second) << name << " twice in the tab order";
        }
    }
}

namespace {

// Every source file of the game, by path, as text.
std::map<std::string, std::string> sources() {
    std::map<std::string, std::string> out;
    for (const char* folder : {"text", "state", "world", "actions", "game", "sound", "ui", "terminal", "web"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(MRKODOL_SOURCE_DIR) + "/" + folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream file(entry.path());
            out[entry.path().string()] = std::string(std::istreambuf_iterator<char>(file), {});
        }
    return out;
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether `word` stands in `text` as a whole word.
bool hasWord(const std::string& text, const std::string& word) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const auto end = at + word.size();
        if ((at == 0 || !isWordChar(text[at - 1])) && (end == text.size() || !isWordChar(text[end]))) return true;
    }
    return false;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// "candlestick (lit), a room's place: Position; first ... last" names candlestick, Position, first, last.
std::vector<std::string> namesIn(std::string ours) {
    for (auto open = ours.find('('); open != std::string::npos; open = ours.find('(')) {
        const auto close = ours.find(')', open);
        ours.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    for (auto dots = ours.find("..."); dots != std::string::npos; dots = ours.find("...")) ours.replace(dots, 3, ",");
    std::vector<std::string> names;
    std::string part;
    for (std::size_t i = 0; i <= ours.size(); ++i) {
        if (i == ours.size() || ours[i] == ',' || ours[i] == ';') {
            if (const auto colon = part.rfind(": "); colon != std::string::npos) part = part.substr(colon + 2);
            if (!trimmed(part).empty()) names.push_back(trimmed(part));
            part.clear();
        } else {
            part += ours[i];
        }
    }
    return names;
}

}  // namespace

// The glossary names only what the code has: each name this code gives is
// declared where the glossary says, a member in a file that defines its class.
TEST(Glossary, NamesOnlyWhatTheCodeHas) {
    const auto files = sources();
    const std::array<const char*, 3> kinds{"class", "struct", "namespace"};  // "enum class X" holds "class X"
    for (const design::Procedure& p : design::procedures) {
        for (std::string name : namesIn(std::string(p.ours))) {
            // "title::StoryScroll::step": step, in a file that defines StoryScroll.
            std::string owner;
            if (const auto split = name.rfind("::"); split != std::string::npos) {
                owner = name.substr(0, split);
                owner = owner.substr(owner.rfind("::") == std::string::npos ? 0 : owner.rfind("::") + 2);
                name = name.substr(split + 2);
            }
            const bool found = std::any_of(files.begin(), files.end(), [&](const auto& file) {
                const std::string& text = file.second;
                const bool ownerHere = owner.empty() || std::any_of(kinds.begin(), kinds.end(), [&](const char* kind) {
                                           return hasWord(text, std::string(kind) + " " + owner);
                                       });
                return ownerHere && hasWord(text, name);
            });
            EXPECT_TRUE(found) << p.designName << ": " << (owner.empty() ? "" : owner + "::") << name;
        }
    }
}

// The controls of ours beside the design's ("Savet", "Nastavi", the story's stop) lie inside
// their window where the design has nothing, so they hide none of its own.
TEST(DesignTable, OurControlsCoverNothingOfTheDesigns) {
    const std::pair<const design::Window*, const design::Control*> ours[] = {
        {&design::gameScreen, &design::askHint},
        {&design::titleScreen, &design::continueSaved},
        {&design::titleScreen, &design::stopStory}};
    for (const auto& [window, c] : ours) {
        const design::Box& b = c->box;
        EXPECT_GT(b.width, 0) << c->name;
        EXPECT_LE(b.left + b.width, window->client.width) << c->name;
        EXPECT_LE(b.top + b.height, window->client.height) << c->name;
        for (const design::Control& d : window->controls) {
            const design::Box& o = d.box;
            const bool overlaps = d.frame.empty() && b.left < o.left + o.width && o.left < b.left + b.width &&
                                  b.top < o.top + o.height && o.top < b.top + b.height;
            EXPECT_FALSE(overlaps) << c->name << " covers " << d.name;
        }
    }
}
