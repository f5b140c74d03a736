#pragma once

#include "Title.h"
#include "state/GameState.h"

#include <string>
#include <string_view>
#include <variant>

// A game saved at rest, and its file: a small text of ours, the same bytes
// from every front end and language (texts are kept as the ids the catalogue
// uses, never as shown). docs/saving.md tells each line.
struct SavedGame {
    GameState state;
    int composureMaximum = title::kComposureAtEasiest;  // the bar's, from the difficulty
    std::string random;                                 // where the random source stood (RandomSource::where)
    std::string portrait;                               // the portrait as shown; empty before the first tick
    int picked = -1;                                    // the backpack's line picked, -1 for none
};

// The format's version: a file of another is refused, newer or older.
inline constexpr int kSaveVersion = 1;
// Longer than any save could be.
inline constexpr std::size_t kMostSaveBytes = 16 * 1024;

std::string writeSave(const SavedGame& saved);
// The lines of a save, each ended by a newline, with the last line that sums
// them up: what makes a file that any hand altered whole again.
std::string summed(std::string_view lines);

// Why a file is no saved game; each reason is told to the player.
enum class SaveRefusal {
    Empty,
    Huge,
    NotASave,     // not a file of ours
    Newer,        // of a later version of the game
    Older,        // of an earlier one
    CutShort,     // ends before its last line
    Altered,      // its lines are not those it was written with
    Unreachable,  // whole and unaltered, but holding what no game could reach
};
// The reason in the player's language, a few words.
std::string_view toldReason(SaveRefusal why);

// The saved game, or why it is none: refused whole, never half read.
std::variant<SavedGame, SaveRefusal> readSave(std::string_view bytes);
