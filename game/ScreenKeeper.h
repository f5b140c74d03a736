#pragma once

#include "state/Screen.h"
#include "state/View.h"

// The game's way to its screen: each display operation is written into the
// Screen description first, then passed on to the front end's View.
class ScreenKeeper final : public View {
public:
    explicit ScreenKeeper(View& view) : view_(view) {}

    const Screen& screen() const { return screen_; }

    void setTitle(std::string_view text) override;
    void setDescription(std::string_view text) override;
    void loadRoomPicture(std::string_view relPath) override;
    void loadPortrait(std::string_view relPath) override;
    void clearBackpack() override;
    void addBackpackLine(std::string_view word) override;
    void selectBackpackLine(int line) override;
    void setComposure(float value) override;
    void setComposureMaximum(int maximum) override;
    void enableMoveButton(MoveButton button, bool enabled) override;
    void showMonster(Monster monster, bool visible) override;
    void message(std::string_view text, std::function<void()> closed) override;
    void input(std::string_view prompt, std::function<void(std::string)> answered) override;
    void backToTitle() override { view_.backToTitle(); }
    void endProgram() override { view_.endProgram(); }

    // The box was answered, or the waited sound began or ended.
    void boxClosed() { screen_.box = {}; }
    void waitingOnSound(bool waiting) { screen_.waitingOnSound = waiting; }
    // The player picks a backpack line, -1 for none.
    void pick(int line);
    // A refresh begins, or has drawn its room.
    void refreshing();
    void refreshed();

private:
    View& view_;
    Screen screen_;
    // The room as the last refresh left it.
    std::string lastTitle_, lastDescription_, lastPicture_;
    // A line picked while a sound was waited for, and that line again while
    // the refresh that ends the wait lists the lines.
    std::string pickedDuringWait_, repick_;
};
