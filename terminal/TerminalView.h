#pragma once

#include "Terminal.h"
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
    // What "Upotrebi" reads: the word when the backpack lists it, as if its
    // line had been picked; any other word is no selection.
    void select(const std::string& word);

    bool isEnabled(MoveButton button) const { return enabled_[static_cast<int>(button)]; }
    // How many refreshes began so far: each one sets the composure bar first.
    int refreshes() const { return refreshes_; }
    bool leftForTitle() const { return leftForTitle_; }
    bool dead() const { return dead_; }

    void showRoom();
    void showBackpack(bool evenIfUnchanged);

    void setTitle(std::string_view text) override { title_ = text; }
    void setDescription(std::string_view text) override { description_ = text; }
    void loadRoomPicture(std::string_view) override {}
    void loadPortrait(std::string_view relPath) override;
    void clearBackpack() override;
    void addBackpackLine(std::string_view word) override { backpack_.emplace_back(word); }
    std::string selectedBackpackLine() override { return selected_; }
    void setComposure(float value) override;
    void setComposureMaximum(int maximum) override { composureMaximum_ = maximum; }
    void enableMoveButton(MoveButton button, bool enabled) override { enabled_[static_cast<int>(button)] = enabled; }
    void showMonster(Monster monster, bool visible) override { monsters_[static_cast<int>(monster)] = visible; }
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
    std::string title_, description_;
    std::vector<std::string> backpack_;
    std::optional<std::vector<std::string>> backpackShown_;
    std::string selected_;
    std::optional<std::string> answer_;
    std::function<void()> closed_;
    std::function<void(std::string)> answered_;
    float composure_ = 0;
    int composureMaximum_ = 5;
    std::array<bool, 6> enabled_{};
    std::array<bool, 3> monsters_{false, true, true};  // as the window is designed
    int refreshes_ = 0;
    bool leftForTitle_ = false;
    bool dead_ = false;
};
