#pragma once

#include "Recording.h"
#include "game/Game.h"
#include "world/Places.h"

#include <gtest/gtest.h>

#include <algorithm>

// One game on a recording screen.
class CoreFixture : public ::testing::Test {
protected:
    Log log;
    GameState s;
    RecordingView view{log};
    RecordingSound sound{log};
    ScriptedRandom random;
    Game game{s, view, sound, random};

    void placeHero(Position at) { putHero(s, at); }

    // Index of the first log entry equal to `entry`, or -1.
    int indexOf(const std::string& entry) const {
        const auto it = std::find(log.begin(), log.end(), entry);
        return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const std::string& e : log)
            if (e.rfind("message: ", 0) == 0) out.push_back(e.substr(9));
        return out;
    }
};
