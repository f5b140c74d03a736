#pragma once

// A front end that only writes down what the player would see change, in
// order, with the sounds as they start, and keeps what a player would now see.
// It answers the boxes and ends the waited sounds as they come, unless the
// test holds them to do so itself.

#include "game/Design.h"
#include "state/Random.h"
#include "state/Screen.h"
#include "state/Sound.h"
#include "state/View.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Log = std::vector<std::string>;

// The design's names, from the design table.
inline std::string name(Button b) { return std::string(design::gameScreen.control(b).name); }
inline std::string name(Monster m) { return std::string(design::gameScreen.control(m).name); }

class RecordingView : public View {
public:
    explicit RecordingView(Log& log) : log_(log) {}

    // The screen it draws, and where its answers go.
    struct Answers {
        std::function<void(unsigned box, std::string typed)> box;
        std::function<void()> soundEnded;
    };
    void watch(const Screen& screen, Answers answers) {
        screen_ = &screen;
        answers_ = std::move(answers);
    }

    // What the screen shows now, as last drawn.
    std::string title, description, roomPicture, portrait;
    std::vector<std::string> backpack;
    int selected = -1;
    float composure = 0;
    int composureMaximum = 5;
    std::array<bool, kMoveButtons> enabled{};
    std::array<bool, 3> visible{false, true, true};  // as the window is designed
    bool ended = false;
    int backToTitleCount = 0;
    // Every event told, in order, and every notice.
    std::vector<Event> events;
    std::vector<std::string> notices;
    // The caption line as a front end shows it: a new sound's caption, gone
    // once the game takes it away or its sound ends (endSound, for a waited
    // one; the others never end here).
    std::string caption;
    bool saw(Event event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

    // Answers for input boxes, in order; an empty queue answers as Cancel does.
    std::deque<std::string> answers;
    // Called at each message box and input box while it is open, and at
    // each waited sound while it plays.
    std::function<void(const std::string&)> onMessage, onInput;
    std::function<void()> onWait;

    // Boxes are answered and waited sounds ended as they come, unless the
    // test holds them to answer or end later.
    bool holdBoxes = false;
    bool holdWaits = false;
    // Answers the open box, which may open the next one.
    void answerBox(std::string typed = {}) { answers_.box(screen_->box.id, std::move(typed)); }
    void endSound() {
        waited_ = false;
        caption.clear();
        answers_.soundEnded();
    }

    bool isEnabled(Button b) const { return enabled[static_cast<std::size_t>(b)]; }
    bool isVisible(Monster m) const { return visible[static_cast<std::size_t>(m)]; }
    std::string enabledButtons() const {
        std::string out;
        for (std::size_t i = 0; i < kMoveButtons; ++i)
            if (enabled[i]) out += (out.empty() ? "" : " ") + name(static_cast<Button>(i));
        return out;
    }

    void changed() override {
        note();
        eventsSeen_ = 0;
        const Screen& s = *screen_;
        if (s.box.kind != Screen::Box::Kind::None && s.box.id != answered_) {
            const unsigned box = answered_ = s.box.id;
            const bool message = s.box.kind == Screen::Box::Kind::Message;
            if (const auto& hook = message ? onMessage : onInput) hook(s.box.text);
            // Still open: the hook may have answered it.
            if (!holdBoxes && screen_->box.id == box) {
                std::string typed;
                if (!message && !answers.empty()) {
                    typed = answers.front();
                    answers.pop_front();
                }
                answerBox(std::move(typed));
            }
        } else if (s.waitingOnSound && !waited_) {
            waited_ = true;
            if (onWait) onWait();
            if (!holdWaits && screen_->waitingOnSound) endSound();
        }
    }

    // Writes down what changed on screen since it last looked.
    void note() {
        const Screen& s = *screen_;
        if (portrait != s.portrait) log("portrait: " + (portrait = s.portrait));
        if (composure != s.composure) log("composure: " + std::to_string(static_cast<int>(composure = s.composure)));
        if (composureMaximum != s.composureMaximum)
            log("composure maximum: " + std::to_string(composureMaximum = s.composureMaximum));
        if (backpack != s.backpack) {
            log("backpack cleared");
            for (const std::string& line : backpack = s.backpack) log("backpack: " + line);
        }
        selected = s.selected;
        if (title != s.title) log("title: " + (title = s.title));
        if (description != s.description) log("description: " + (description = s.description));
        if (roomPicture != s.roomPicture) log("room picture: " + (roomPicture = s.roomPicture));
        for (std::size_t m = 0; m < visible.size(); ++m)
            if (visible[m] != s.monsters[m])
                log(((visible[m] = s.monsters[m]) ? "show " : "hide ") + name(static_cast<Monster>(m)));
        for (std::size_t b = 0; b < kMoveButtons; ++b)
            if (enabled[b] != s.open[b]) log(((enabled[b] = s.open[b]) ? "enable " : "disable ") + name(Button(b)));
        for (; eventsSeen_ < s.events.size(); ++eventsSeen_) {
            events.push_back(s.events[eventsSeen_]);
            if (s.events[eventsSeen_] == Event::Quit) {
                ++backToTitleCount;
                log("back to title");
            } else if (s.events[eventsSeen_] == Event::Death) {
                ended = true;
                log("end program");
            }
        }
        if (std::exchange(notice_, s.notice.id) != s.notice.id) notices.push_back(s.notice.text);
        if (s.caption.id != captionShown_) {
            captionShown_ = s.caption.id;
            caption = s.caption.text;
        } else if (s.caption.text.empty()) {
            caption.clear();
        }
        if (s.box.kind != Screen::Box::Kind::None && s.box.id != logged_) {
            logged_ = s.box.id;
            log((s.box.kind == Screen::Box::Kind::Message ? "message: " : "input: ") + s.box.text);
        }
    }

private:
    void log(std::string entry) { log_.push_back(std::move(entry)); }
    Log& log_;
    const Screen* screen_ = nullptr;
    Answers answers_;
    std::size_t eventsSeen_ = 0;
    unsigned logged_ = 0, answered_ = 0, captionShown_ = 0;
    unsigned notice_ = 0;
    bool waited_ = false;
};

// Plays nothing: writes each sound down as it starts, what is on screen then
// written down before it. A waited sound plays until the front end ends it.
class RecordingSound : public Sound {
public:
    explicit RecordingSound(Log& log) : log_(log) {}
    std::function<void()> beforePlay;

    bool play(std::string_view relPath, SoundMode mode) override {
        if (beforePlay) beforePlay();
        log_.push_back("play " + std::string(relPath) + " mode " + std::to_string(static_cast<int>(mode)));
        return mode == SoundMode::Wait;
    }

private:
    Log& log_;
};

// Hands out the numbers it is given, in turn; then zeros.
class ScriptedRandom : public RandomSource {
public:
    std::deque<double> values;
    long draws = 0;  // made so far, scripted or not
    double next() override {
        ++draws;
        if (values.empty()) return 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    // Queues the r that makes draw(n) give k.
    void queueDraw(int k, int n) { values.push_back((k - 1 + 0.5) / n); }
};
