#pragma once

#include <functional>
#include <string_view>

// The three ways the game plays a sound; the values are the old player's flags.
enum class SoundMode { Wait = 0, Once = 1, Loop = 9 };

class Sound {
public:
    virtual ~Sound() = default;

    // One sound at a time: starting one stops the one playing, music included.
    // The path is relative to the program's folder, "/zvuk/vrata.wav".
    // A sound played in Wait calls `ended` once when it has ended (or been
    // cut short by the next one), at once or later from the event loop; the
    // game stays suspended until then. Other modes never call it.
    virtual void play(std::string_view relPath, SoundMode mode, std::function<void()> ended = {}) = 0;

    // The title screen's "Iskljuci muziku" switch, read at every call of muzika.
    virtual bool musicSwitchedOff() const = 0;
};
