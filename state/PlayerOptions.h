#pragma once

#include <optional>
#include <string>
#include <string_view>

// The player's own options, kept from one run to the next as the saved game
// is: a small text of ours, one named field a line, the same bytes from every
// front end. An option the player never touched changes nothing of the game.
struct PlayerOptions {
    int musicVolume = 100;      // per cent, 0 silent; the title's music switch still silences it
    int effectsVolume = 100;    // per cent, every sound but the music
    bool captions = true;       // the sounds' captions shown
    bool calmerScares = false;  // no sudden loud sound, a quieter scare picture; the rules untouched
    bool stillText = false;     // the title's story stands still, read at the reader's pace
    int textSize = 100;         // per cent of the design's size, up to 200

    static constexpr int kLargestText = 200;

    bool operator==(const PlayerOptions&) const = default;
};

// The format's version: a file of a later one is read as far as this one
// knows it.
inline constexpr int kOptionsVersion = 1;

std::string writeOptions(const PlayerOptions& options);
// The options a file holds, read leniently: a field this version does not
// know, or cannot read, is left as it was; nothing when the file is no
// options file of ours at all.
std::optional<PlayerOptions> readOptions(std::string_view bytes);
