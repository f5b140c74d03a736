#pragma once

#include "Commands.h"
#include "Options.h"
#include "Sounds.h"
#include "TerminalView.h"
#include "game/Game.h"
#include "game/Title.h"
#include "state/GameState.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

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
//
// Nothing here waits. Every line comes from the terminal as an event, and
// what it answers depends on what was last asked: a title question, Enter
// for a box, the word for an input box, or a command. When the game stops
// at a box, it asks for its line and returns; when a waited sound ends, the
// sound calls back; and whenever the game is idle again, the room is shown
// if it changed and the next command asked for.
class Play : private title::Buttons::Front {
public:
    Play(Terminal& terminal, const Options& options, TitleSettings& settings, HoldingSound& sound,
         RandomSource& random);
    ~Play();

    // The title screen's story and its first question. The run ends, with
    // status 0 however it ends (IZLAZ, the vampire, end of input, Ctrl-C),
    // when the terminal quits.
    void start();

private:
    // What the line being read is for.
    enum class Asked { Nothing, Difficulty, Music, StartOrExit, StartBox, Command, UseWhat, Message, Input };

    void line(std::string line);
    void ask(Asked what, std::string_view prompt = "> ");
    bool ownReadOpen() const { return asked_ == Asked::Command || asked_ == Asked::UseWhat; }

    void showTitle(bool story);
    void askStartOrExit();
    void askDifficulty();
    void askMusic();
    // title::Buttons::Front
    void message(std::string_view text, std::function<void()> closed) override;
    void openGame() override;
    void endProgram() override;
    void beginGame();
    void endGame();

    void command(const std::string& line);
    void move(MoveButton button, void (Game::*handler)());
    // Presses a button of the game screen, its input box answered by the
    // word if the line gave one.
    void press(void (Game::*handler)(), std::optional<std::string> word = {});
    void tick();
    // After anything the game did: its box asked for, or, once it is idle,
    // the room shown if a refresh came, and the next command asked for.
    void settle();
    bool over() const;

    Terminal& terminal_;
    const Options& options_;
    TitleSettings& settings_;
    HoldingSound& sound_;
    RandomSource& random_;
    GameState state_;
    TerminalView view_;
    std::unique_ptr<Game> game_;
    QTimer wakeUp_;
    QElapsedTimer clock_;
    bool helpShown_ = false;

    Asked asked_ = Asked::Nothing;
    // Play's own read (a command or the word to use) that a box of the
    // ambient timer set aside; the terminal opens it again after the box.
    Asked aside_ = Asked::Nothing;
    title::Buttons buttons_{sound_, static_cast<title::Buttons::Front&>(*this)};
    std::function<void()> startBoxClosed_;
    // Refreshes counted when the game last went from idle to busy.
    unsigned refreshesBefore_ = 0;
    // A transcript's one tick, after the command just read.
    bool tickDue_ = false;
};
