#pragma once

#include "Recording.h"
#include "game/Game.h"
#include "game/ScreenKeeper.h"
#include "world/Places.h"

#include <gtest/gtest.h>

#include <algorithm>

// The screen a game is played on, drawn by a recording front end.
struct RecordedScreen {
    explicit RecordedScreen(Log& log, RecordingSound& sound) : view(log), keeper(view) {
        sound.beforePlay = [this] { view.note(); };
    }
    RecordingView view;
    ScreenKeeper keeper;
};

// One game on a recording screen.
class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        view.watch(screen.keeper.screen(), {[this](unsigned box, std::string typed) { game.answer(box, typed); },
                                            [this] { game.soundEnded(); }});
    }

    Log log;
    GameState s;
    RecordingSound sound{log};
    RecordedScreen screen{log, sound};
    RecordingView& view = screen.view;
    ScriptedRandom random;
    Game game{s, screen.keeper, sound, random};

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
