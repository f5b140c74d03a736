#pragma once

#include "Options.h"
#include "Terminal.h"

#include <functional>
#include <string>

// What the title screen holds between games: its slider and its switch.
struct TitleSettings {
    int difficulty = 0;
    bool musicOff = false;
};

// The title screen, typed: its story, then whether to continue a saved game
// (on a terminal, unless --nastavi said so), the difficulty and the music
// switch asked in turn (unless the command line set them), and after a game
// START or IZLAZ. Each answer comes as the terminal's next line.
class TitleQuestions {
public:
    // START and "Nastavi" take the switch as it stands.
    struct Buttons {
        std::function<void(int difficulty, bool musicOff)> start;
        std::function<void()> leave;
        std::function<void(bool musicOff)> continueSaved;  // "Nastavi"
        std::function<bool()> savedGame;                   // whether one waits
    };
    TitleQuestions(Terminal& terminal, const Options& options, TitleSettings& settings, Buttons buttons)
        : terminal_(terminal), options_(options), settings_(settings), buttons_(std::move(buttons)) {}

    // The program's start: the story, then the first question.
    void first();
    // Back from a game: the title again, without its story, and START or IZLAZ.
    void again();

    // Whether the line the terminal reads next is the answer to a question here.
    bool asking() const { return asked_ != Asked::Nothing; }
    void line(const std::string& text);

private:
    enum class Asked { Nothing, Continue, Difficulty, Music, StartOrExit };

    void show(bool story);
    void ask(Asked what);
    void askContinue();
    void askDifficulty();
    void askMusic();
    void askStartOrExit();
    void start();
    // --bez-muzike holds even where the switch is not asked.
    bool musicOff() const { return settings_.musicOff || options_.musicOff; }

    Terminal& terminal_;
    const Options& options_;
    TitleSettings& settings_;
    Buttons buttons_;
    Asked asked_ = Asked::Nothing;
};
