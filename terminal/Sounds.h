#pragma once

#include "Terminal.h"
#include "state/Sound.h"

#include <functional>
#include <utility>

// No sound at all (--tiho): nothing plays and nothing is waited for.
class SilentSound final : public Sound {
public:
    explicit SilentSound(std::function<bool()> musicSwitchedOff) : musicSwitchedOff_(std::move(musicSwitchedOff)) {}
    void play(std::string_view, SoundMode mode, std::function<void()> ended) override {
        if (mode == SoundMode::Wait && ended) ended();
    }
    bool musicSwitchedOff() const override { return musicSwitchedOff_(); }

private:
    std::function<bool()> musicSwitchedOff_;
};

// While a sound is waited for, what the player types stays unread until it
// ends, as the windows take no press meanwhile. It returns at once; when
// the sound ends, from the loop, the game goes on from it and then whoever
// plays the game hears that it did.
class HoldingSound final : public Sound {
public:
    HoldingSound(Sound& sound, Terminal& terminal) : sound_(sound), terminal_(terminal) {}
    void onGoneOn(std::function<void()> goneOn) { goneOn_ = std::move(goneOn); }

    void play(std::string_view relPath, SoundMode mode, std::function<void()> ended) override {
        if (mode != SoundMode::Wait) return sound_.play(relPath, mode);
        terminal_.hold(true);
        const unsigned wait = ++waits_;
        const bool outer = std::exchange(inside_, true);
        sound_.play(relPath, mode, [this, wait, ended = std::move(ended)] {
            // Cut short by the next waited sound, it leaves the lines held for that one.
            if (wait == waits_) terminal_.hold(false);
            // An end inside play() is seen by whoever called play, once it returns.
            const bool fromLoop = !inside_;
            if (ended) ended();
            if (fromLoop && goneOn_) goneOn_();
        });
        inside_ = outer;
    }
    bool musicSwitchedOff() const override { return sound_.musicSwitchedOff(); }

private:
    Sound& sound_;
    Terminal& terminal_;
    std::function<void()> goneOn_;
    unsigned waits_ = 0;
    bool inside_ = false;
};
