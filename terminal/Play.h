#pragma once

#include "Commands.h"
#include "Options.h"
#include "TerminalView.h"
#include "game/Game.h"
#include "state/GameState.h"

#include <QTimer>

#include <memory>

// What the title screen holds between games: its slider and its switch.
struct TitleSettings {
    int difficulty = 0;
    bool musicOff = false;
};

// One run of the program in a terminal: the title, its questions, a game
// through the same core as the windows, "kraj" back to the title and a new
// game with what carries over. The ambient timer ticks by the clock for a
// player at a terminal, and once after every command for a transcript, so
// that the same seed and commands give the same text.
class Play {
public:
    Play(Terminal& terminal, const Options& options, TitleSettings& settings, Sound& sound, RandomSource& random);

    // The exit status: 0 whichever way the run ends (IZLAZ, the vampire,
    // end of input, Ctrl-C): all of them end it as the game means to.
    int run();

private:
    void showTitle(bool story);
    bool askStartOrExit();
    bool askSettings();
    void playGame();
    void command(const std::string& line);
    void move(MoveButton button, void (Game::*handler)());
    // Runs a handler of the game screen, its input box answered by the word
    // if the line gave one, and shows the room if it refreshed.
    void press(void (Game::*handler)(), std::optional<std::string> word = {});
    void tick();
    bool over() const;

    Terminal& terminal_;
    const Options& options_;
    TitleSettings& settings_;
    Sound& sound_;
    RandomSource& random_;
    GameState state_;
    TerminalView view_;
    std::unique_ptr<Game> game_;
    QTimer timer1_;
    bool helpShown_ = false;
};
