#pragma once

#include "game/Game.h"

// What tests read and run of a game that no front end needs.
struct GameProbe {
    // muzika on its own.
    static void playMusic(Game& game) { game.music(); }
    // Times a refresh was asked for while one was running.
    static int nestedRefreshes(const Game& game) { return game.nestedRefreshes_; }
};
