#pragma once

#include "state/Screen.h"
#include "state/Sound.h"
#include "state/View.h"
#include "world/Sounds.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's way to its screen: every change is written into the Screen
// description, and the front end is told once the call into the game that
// made it returns (ChangeRound), never in the middle of a rule.
class ScreenKeeper {
public:
    explicit ScreenKeeper(View& view) : view_(view) {}
    ScreenKeeper(const ScreenKeeper&) = delete;
    ScreenKeeper& operator=(const ScreenKeeper&) = delete;

    const Screen& screen() const { return screen_; }

    // Held for the length of every call into the game. The first change
    // within the outermost one begins a new round of what happened (events,
    // news, focus); as it ends, the front end is told if anything changed.
    class ChangeRound {
    public:
        explicit ChangeRound(ScreenKeeper& keeper);
        ~ChangeRound();
        ChangeRound(const ChangeRound&) = delete;
        ChangeRound& operator=(const ChangeRound&) = delete;

    private:
        ScreenKeeper& keeper_;
    };

    void setWindow(Screen::Window window);
    // The game screen as designed, before a game has drawn anything on it.
    void newGameScreen();

    void setTitle(std::string_view text);
    void setDescription(std::string_view text);
    void loadRoomPicture(std::string_view relPath);
    void loadPortrait(std::string_view relPath);
    void clearBackpack();
    void addBackpackLine(std::string_view word);
    void selectBackpackLine(int line);
    // The player picks a backpack line, -1 for none.
    void pick(int line);
    void setComposure(float value);
    void setComposureMaximum(int maximum);
    void enableMove(Button move, bool enabled);
    void showMonster(Monster monster, bool visible);
    void happened(Event event);

    // Starts a sound and shows its caption; answers as Sound::play does.
    bool play(Sound& sound, const SoundFile& file, SoundMode mode);
    // The waited sound whose caption had the number `caption` has ended:
    // the caption goes with it, unless another sound's has come since.
    void soundEnded(unsigned caption);

    // Boxes and waits; each box gets a number of its own.
    unsigned openBox(Screen::Box::Kind kind, std::string_view text, std::vector<std::string> offered = {});
    void closeBox();
    void waitingOnSound(bool waiting);
    void busy(bool busy);

    // A refresh begins, or has drawn its room and knows the rooms ahead.
    void refreshing();
    void refreshed(std::vector<std::string> ahead);

    void setNews(std::string news);
    void setNotice(std::string text);
    void setSavedGame(bool saved);
    // The player's options; sounds are captioned while theirs say so, and a
    // caption shown goes as soon as they say not.
    void setOptions(const PlayerOptions& options);
    void setFocus(Button button);
    // Runs once the front end has been told of what the current call into
    // the game changed, as a call of its own (the last one asked for).
    void afterRound(std::function<void()> then) { then_ = std::move(then); }

private:
    Screen& change();
    // Calmer scares, decided here alone: what startles, the sound or the
    // scare's picture, gives way to its quiet stand-in before anyone is told.
    const SoundFile& heard(const SoundFile& file) const;
    std::string_view seen(std::string_view portrait) const;

    View& view_;
    Screen screen_;
    int depth_ = 0;
    bool changed_ = false;
    bool roundBegun_ = true;
    unsigned boxes_ = 0;
    unsigned sounds_ = 0;
    unsigned notices_ = 0;
    std::function<void()> then_;
    // The room as the last refresh left it.
    std::string lastTitle_, lastDescription_, lastPicture_;
    // A line picked while a sound was waited for, and that line again while
    // the refresh that ends the wait lists the lines.
    std::string pickedDuringWait_, repick_;
};
