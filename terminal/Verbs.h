#pragma once

#include "state/Screen.h"

#include <optional>
#include <span>
#include <string_view>

// What a line at the game's prompt does: presses a button of the game
// screen, or does one of the terminal's own things.
enum class Verb {
    Nothing,  // an empty line, or blanks
    Unknown,
    Press,
    Backpack,  // ranac: the backpack listed again
    Hint,      // savet: "Savet" beside the game screen's buttons
    Help,      // pomoc: the list of commands
};

// One command as the player types it, as the help tells it and as the
// room's exits name its way. The names are catalogue ids under the context
// "command", the help line one of its own.
struct VerbRow {
    std::string_view word;         // the full name, which completion offers and a hint types
    std::string_view shortForm;    // a move's one letter, told in the help; else empty
    std::string_view also;         // another name that works, untold: the button's caption, "?"
    std::optional<Button> button;  // what it presses, where verb is Press
    std::string_view help = {};    // its line in the help; the moves share one
    bool takesWord = false;        // "ispitaj kaput": a word after it, for the game's box
    Verb verb = Verb::Press;
};

// Every command, in the order the help lists them and completion offers
// them; the moves in the order the room tells its exits.
extern const std::span<const VerbRow> kVerbs;
