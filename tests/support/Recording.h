#pragma once

// A game screen and a sound layer that only write down what the core asks of
// them, in order, and keep what a player would now see.

#include "state/Random.h"
#include "state/Sound.h"
#include "state/View.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Log = std::vector<std::string>;

inline const char* name(MoveButton b) {
    static const char* names[] = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"};
    return names[static_cast<int>(b)];
}

inline const char* name(Monster m) {
    static const char* names[] = {"dooh", "crb", "rampir"};
    return names[static_cast<int>(m)];
}

class RecordingView : public View {
public:
    explicit RecordingView(Log& log) : log_(log) {}

    // What the screen shows now.
    std::string title, description, roomPicture, portrait;
    std::vector<std::string> backpack;
    int selected = -1;  // the line the game picked; a refresh clears it
    float composure = 0;
    int composureMaximum = 5;
    std::array<bool, 6> enabled{};
    std::array<bool, 3> visible{false, true, true};  // as the window is designed
    bool ended = false;
    int backToTitleCount = 0;

    // Answers for input boxes, in order; an empty queue answers as Cancel does.
    std::deque<std::string> answers;
    // Called at each message box, while it is "open".
    std::function<void(const std::string&)> onMessage;

    bool isEnabled(MoveButton b) const { return enabled[static_cast<int>(b)]; }
    bool isVisible(Monster m) const { return visible[static_cast<int>(m)]; }
    std::string enabledButtons() const {
        std::string out;
        for (int i = 0; i < 6; ++i)
            if (enabled[i]) out += std::string(out.empty() ? "" : " ") + name(static_cast<MoveButton>(i));
        return out;
    }

    void setTitle(std::string_view t) override {
        title = t;
        log("title: " + title);
    }
    void setDescription(std::string_view t) override {
        description = t;
        log("description: " + description);
    }
    void loadRoomPicture(std::string_view p) override {
        roomPicture = p;
        log("room picture: " + roomPicture);
    }
    void loadPortrait(std::string_view p) override {
        portrait = p;
        log("portrait: " + portrait);
    }
    void clearBackpack() override {
        backpack.clear();
        selected = -1;
        log("backpack cleared");
    }
    void addBackpackLine(std::string_view w) override {
        backpack.emplace_back(w);
        log("backpack: " + std::string(w));
    }
    void selectBackpackLine(int line) override { selected = line; }
    void setComposure(float v) override {
        composure = v;
        log("composure: " + std::to_string(static_cast<int>(v)));
    }
    void setComposureMaximum(int m) override {
        composureMaximum = m;
        log("composure maximum: " + std::to_string(m));
    }
    void enableMoveButton(MoveButton b, bool on) override {
        enabled[static_cast<int>(b)] = on;
        log(std::string(on ? "enable " : "disable ") + name(b));
    }
    void showMonster(Monster m, bool on) override {
        visible[static_cast<int>(m)] = on;
        log(std::string(on ? "show " : "hide ") + name(m));
    }
    // Boxes are answered at once, unless the test holds them open to answer later.
    bool holdBoxes = false;
    std::function<void(std::string)> openBox;  // the held box's answer
    // Answers the held box, which may open the next one.
    void answerBox(std::string typed = {}) { std::exchange(openBox, {})(std::move(typed)); }

    void message(std::string_view t, std::function<void()> closed) override {
        const std::string text(t);
        log("message: " + text);
        if (onMessage) onMessage(text);
        if (holdBoxes)
            openBox = [closed](std::string) { closed(); };
        else
            closed();
    }
    void input(std::string_view prompt, std::function<void(std::string)> answered) override {
        log("input: " + std::string(prompt));
        std::string a;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        if (holdBoxes)
            openBox = [answered](std::string typed) { answered(std::move(typed)); };
        else
            answered(a);
    }
    void backToTitle() override {
        ++backToTitleCount;
        log("back to title");
    }
    void endProgram() override {
        ended = true;
        log("end program");
    }

private:
    void log(std::string entry) { log_.push_back(std::move(entry)); }
    Log& log_;
};

class RecordingSound : public Sound {
public:
    explicit RecordingSound(Log& log) : log_(log) {}
    bool musicOff = false;
    // Called at each sound played in mode Wait, while it is "playing".
    std::function<void(const std::string&)> onWait;

    // Waited sounds end at once, unless the test holds them to end later.
    bool holdWaits = false;
    std::function<void()> endWait;
    // Ends the held sound, which may start the next one.
    void endSound() { std::exchange(endWait, {})(); }

    void play(std::string_view relPath, SoundMode mode, std::function<void()> ended) override {
        log_.push_back("play " + std::string(relPath) + " mode " + std::to_string(static_cast<int>(mode)));
        if (mode != SoundMode::Wait) return;
        if (onWait) onWait(std::string(relPath));
        if (holdWaits)
            endWait = std::move(ended);
        else
            ended();
    }
    bool musicSwitchedOff() const override { return musicOff; }

private:
    Log& log_;
};

// Hands out the numbers it is given, in turn; then zeros.
class ScriptedRandom : public RandomSource {
public:
    std::deque<double> values;
    double next() override {
        if (values.empty()) return 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    // Queues the r that makes draw(n) give k.
    void queueDraw(int k, int n) { values.push_back((k - 1 + 0.5) / n); }
};
