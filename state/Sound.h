#pragma once

#include <string_view>

// The three ways the game plays a sound; the values are the old player's flags.
enum class SoundMode { Wait = 0, Once = 1, Loop = 9 };

class Sound {
public:
    virtual ~Sound() = default;

    // One sound at a time: starting one stops the one playing, music included.
    // The path is relative to the program's folder, as world/Sounds.h names it.
    // For a sound played in Wait, the answer says whether it plays: if so,
    // the front end tells the game once it has ended or been cut short by
    // the next one (Session::soundEnded), and the game waits until then;
    // if not (no sound at all, a file that cannot be read), the game goes
    // on at once. Other modes never wait.
    virtual bool play(std::string_view relPath, SoundMode mode) = 0;

    // The player's volumes, per cent of each sound's own loudness, for the
    // music and for every other sound, applied at once to what plays.
    virtual void setVolumes(int /*music*/, int /*effects*/) {}
};

// No sound at all: nothing plays, and nothing is waited for.
class Silence final : public Sound {
public:
    bool play(std::string_view, SoundMode) override { return false; }
};
