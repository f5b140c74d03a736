#pragma once

#include "Commands.h"
#include "Options.h"
#include "RoomPrinter.h"
#include "Terminal.h"
#include "TitleQuestions.h"
#include "game/Session.h"
#include "state/Random.h"
#include "state/Sound.h"
#include "state/View.h"

#include <QElapsedTimer>
#include <QTimer>

#include <optional>
#include <string>

// One run of the program in a terminal: the title's questions, then the game
// through the same session as the windows, "kraj" back to the title and a new
// game with what carries over. The ambient timer ticks by the clock for a
// player at a terminal, and once after every press for a transcript, so that
// the same seed and commands give the same text.
//
// Nothing here waits. Every line comes from the terminal as an event, and
// what it answers depends on what was last asked: a title question, Enter
// for a box, the word for an input box, or a command. Whatever the session
// changes it shows: a box asks for its line, and once the game is at rest
// the room is shown if a refresh came, and the next command asked for.
class Play : private View {
public:
    // `store` keeps the saved game, `optionsStore` the player's options.
    Play(Terminal& terminal, const Options& options, TitleSettings& settings, Sound& sound, RandomSource& random,
         SaveStore& store, SaveStore& optionsStore);
    ~Play() override;

    // The title screen's story and its first question. The run ends, with
    // status 0 however it ends (IZLAZ, the vampire, end of input, Ctrl-C),
    // when the terminal quits.
    void start();
    // The sound the game waited on has ended.
    void soundEnded() { session_.soundEnded(); }
    // The run is over, however it ended: the game is kept as it stands,
    // and a failure to keep it is the last thing said.
    void end() { session_.end(); }

private:
    // What the line being read is for, besides the title's questions.
    enum class Asked { Nothing, Command, UseWhat, Box };

    void changed() override;
    Completions complete(std::string_view before) const;
    void showBox(const Screen::Box& box);
    void gameOpened();
    void line(std::string text);
    void ask(Asked what, std::string_view prompt = "> ");
    bool ownReadOpen() const { return asked_ == Asked::Command || asked_ == Asked::UseWhat; }
    // Once the game is at rest and nothing is being read: the next command.
    void askCommand();

    void command(const std::string& line);
    // Presses a button of the game screen, its input box answered by the
    // word if the line gave one.
    void press(Button button, std::optional<std::string> word = {});
    void tick();

    Terminal& terminal_;
    const Options& options_;
    SaveStore& optionsStore_;
    Session session_;
    RoomPrinter printer_;
    TitleQuestions title_;
    QTimer wakeUp_;
    QElapsedTimer clock_;
    bool helpShown_ = false;

    Asked asked_ = Asked::Nothing;
    // Play's own read (a command or the word to use) that a box of the
    // ambient timer set aside; the terminal opens it again after the box.
    Asked aside_ = Asked::Nothing;
    Screen::Window window_ = Screen::Window::Title;
    unsigned boxShown_ = 0;
    unsigned noticeShown_ = 0;  // the number of the session's notice last shown
    unsigned refreshesShown_ = 0;
    // The word the command line gave for the input box its press opens.
    std::optional<std::string> typed_;
};
