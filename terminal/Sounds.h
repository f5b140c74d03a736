#pragma once

#include "Terminal.h"
#include "state/Sound.h"

#include <QEventLoop>
#include <QPointer>

#include <functional>
#include <memory>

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
// ends, as the windows take no press meanwhile. The terminal still plays a
// handler through to its end before it reads on, so it waits here, the
// event loop turning, until the sound has ended or the player quits.
class HoldingSound final : public Sound {
public:
    HoldingSound(Sound& sound, Terminal& terminal) : sound_(sound), terminal_(terminal) {}
    void play(std::string_view relPath, SoundMode mode, std::function<void()> ended) override {
        if (mode != SoundMode::Wait) return sound_.play(relPath, mode);
        terminal_.hold(true);
        auto over = std::make_shared<bool>(false);
        QEventLoop loop;
        sound_.play(relPath, mode, [over, loop = QPointer<QEventLoop>(&loop)] {
            *over = true;
            if (loop) loop->quit();
        });
        if (!*over && !terminal_.quitting()) loop.exec();
        terminal_.hold(false);
        if (*over && ended) ended();
    }
    bool musicSwitchedOff() const override { return sound_.musicSwitchedOff(); }

private:
    Sound& sound_;
    Terminal& terminal_;
};
