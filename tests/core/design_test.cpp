// The windows' design table, which every front end lays out from.
#include "game/Design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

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

bool hasWord(const std::string& text, const std::string& word) {
    return std::regex_search(text, std::regex("\\b" + word + "\\b"));
}

}  // namespace

// The glossary names only what the code has: each name this code gives is
// declared where the glossary says, a member in a file that defines its class.
TEST(Glossary, NamesOnlyWhatTheCodeHas) {
    const auto files = sources();
    for (const design::Procedure& p : design::procedures) {
        std::string ours(p.ours);
        ours = std::regex_replace(ours, std::regex(" ?\\([^)]*\\)"), "");  // "candlestick (lit)": the name
        // Names go by commas, semicolons and "first ... last"; "a room's place: Position" names Position.
        const std::regex separator("\\s*(,|;|\\.\\.\\.)\\s*");
        for (std::sregex_token_iterator it(ours.begin(), ours.end(), separator, -1), end; it != end; ++it) {
            std::string name = *it;
            if (const auto colon = name.rfind(": "); colon != std::string::npos) name = name.substr(colon + 2);
            name = std::regex_replace(name, std::regex("^\\s+|\\s+$"), "");
            // "title::StoryScroll::step": step, in a file that defines StoryScroll.
            std::string owner;
            if (const auto split = name.rfind("::"); split != std::string::npos) {
                owner = name.substr(0, split);
                owner = owner.substr(owner.rfind("::") == std::string::npos ? 0 : owner.rfind("::") + 2);
                name = name.substr(split + 2);
            }
            const bool found = std::any_of(files.begin(), files.end(), [&](const auto& file) {
                const std::string& text = file.second;
                const bool ownerHere =
                    owner.empty() ||
                    std::regex_search(text, std::regex("(class|struct|namespace|enum class) " + owner + "\\b"));
                return ownerHere && hasWord(text, name);
            });
            EXPECT_TRUE(found) << p.designName << ": " << (owner.empty() ? "" : owner + "::") << name;
        }
    }
}
