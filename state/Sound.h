#pragma once

#include <string_view>

// The three ways the game plays a sound; the values are the old player's flags.
enum class SoundMode { Wait = 0, Once = 1, Loop = 9 };

class Sound {
public:
    virtual ~Sound() = default;

    // One sound at a time: starting one stops the one playing, music included.
    // The path is relative to the program's folder, "/zvuk/vrata.wav".
    virtual void play(std::string_view relPath, SoundMode mode) = 0;

    // The title screen's "Iskljuci muziku" switch, read at every call of muzika.
    virtual bool musicSwitchedOff() const = 0;
};
