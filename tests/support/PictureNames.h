#pragma once

// Every path world/Pictures.h names, read from its text: a name added there
// is caught even before anything paints or tells it. Needs MRKODOL_SOURCE_DIR.

#include "world/Pictures.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

inline std::set<std::string> picturesNamed() {
    std::ifstream header(MRKODOL_SOURCE_DIR "/world/Pictures.h");
    const std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    const std::regex named(R"re(std::string_view\s+\w+\s*=\s*"([^"]+)")re");
    std::set<std::string> paths;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), named); m != std::sregex_iterator(); ++m)
        paths.insert((*m)[1].str());
    for (int frame = 1; frame <= picture::kPortraitFrames; ++frame) paths.insert(picture::portraitFrame(frame));
    return paths;
}
