#pragma once

#include "Terminal.h"
#include "state/Screen.h"
#include "state/View.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The game screen as text. It keeps what the windows would show, and shows
// it after a refresh: the room's title and description, who stands there,
// the exits in words, the composure as a number and a bar, and the backpack
// when it changed. Pictures are not drawn; the scare gets a line of its own.
class TerminalView final : public View {
public:
    explicit TerminalView(Terminal& terminal);

    // A new game: nothing of the last one counts as shown.
    void newGame();
    // The next input box is answered with this word without asking: the
    // command line already gave it. Nothing: the box asks again.
    void answerNextInput(std::optional<std::string> word) { answer_ = std::move(word); }

    bool leftForTitle() const { return leftForTitle_; }
    bool dead() const { return dead_; }

    // The screen as the game describes it, in words.
    void showRoom(const Screen& screen);
    void showBackpack(const Screen& screen, bool evenIfUnchanged);

    // What is on screen is read from the game's description when it is
    // shown; of the display operations only the portrait's scare is news here.
    void loadPortrait(std::string_view relPath) override;
    // A box shows its text at once; a transcript's message box closes at
    // once too, a player's waits for close(). An input box the command line
    // answered closes at once; any other waits for answer().
    void message(std::string_view text, std::function<void()> closed) override;
    void input(std::string_view prompt, std::function<void(std::string)> answered) override;
    bool messageOpen() const { return static_cast<bool>(closed_); }
    bool inputOpen() const { return static_cast<bool>(answered_); }
    void close();
    void answer(std::string word);
    void backToTitle() override { leftForTitle_ = true; }
    void endProgram() override { dead_ = true; }

private:
    Terminal& terminal_;
    std::optional<std::vector<std::string>> backpackShown_;
    std::optional<std::string> answer_;
    std::function<void()> closed_;
    std::function<void(std::string)> answered_;
    bool leftForTitle_ = false;
    bool dead_ = false;
};
