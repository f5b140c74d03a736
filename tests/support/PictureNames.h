#pragma once

// Every path world/Pictures.h names, read from its text: a name added there
// is caught even before anything paints or tells it. Needs MRKODOL_SOURCE_DIR.

#include "world/Pictures.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>

inline std::set<std::string> picturesNamed() {
    std::ifstream header(MRKODOL_SOURCE_DIR "/world/Pictures.h");
    const std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    // Plain search: std::regex trips GCC 12's maybe-uninitialized under the sanitizers.
    std::set<std::string> paths;
    for (auto at = text.find("std::string_view "); at != std::string::npos;
         at = text.find("std::string_view ", at + 1)) {
        const auto line = text.substr(at, text.find('\n', at) - at);
        const auto open = line.find("= \"");
        if (open == std::string::npos) continue;
        const auto close = line.find('"', open + 3);
        if (close != std::string::npos) paths.insert(line.substr(open + 3, close - open - 3));
    }
    for (int frame = 1; frame <= picture::kPortraitFrames; ++frame) paths.insert(picture::portraitFrame(frame));
    return paths;
}
