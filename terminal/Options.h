#pragma once

#include "state/PlayerOptions.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the title screen would be asked, given beforehand, and how the run
// plays and sounds.
struct Options {
    std::optional<int> difficulty;      // --tezina N: not asked
    bool musicOff = false;              // --bez-muzike: not asked
    bool silent = false;                // --tiho
    std::optional<std::uint64_t> seed;  // --seme N: a new game's random source
    bool continueSaved = false;         // --nastavi: the saved game, not asked

    // The player's options for this run alone, each over the kept one only
    // where a switch says so; never kept.
    std::optional<int> musicVolume;    // --glasnoca-muzike N
    std::optional<int> effectsVolume;  // --glasnoca-efekata N
    bool noCaptions = false;           // --bez-titlova
    bool calmerScares = false;         // --blazhi-strah
    bool stillText = false;            // --miran-tekst
    // The kept options with the switches over them.
    PlayerOptions over(PlayerOptions kept) const;
};

// Either options to play with, or what to print and the status to leave
// with (--help, --version, a mistake).
struct ParsedOptions {
    Options options;
    std::optional<int> exitStatus;
    std::string text;  // to stdout when the status is 0, else to stderr
};

// --jezik LL switches the game's language (text::use) before anything is said.
ParsedOptions parseOptions(const QStringList& arguments);

// A difficulty as typed: a whole number from 0 to 10, blanks around it allowed.
std::optional<int> parseDifficulty(std::string_view typed);
