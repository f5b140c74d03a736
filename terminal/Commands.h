#pragma once

#include "state/Screen.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the player can type at the game's prompt: the game screen's buttons
// by their Serbian names, "Savet" (savet) beside them, and two of the
// terminal's own (ranac, pomoc).
enum class Verb {
    Nothing,  // an empty line, or blanks
    Unknown,
    North,
    South,
    East,
    West,
    Up,
    Down,
    Examine,
    Take,
    Use,
    Look,
    Backpack,
    Face,
    Quit,
    Hint,
    Help,
};

struct Command {
    Verb verb = Verb::Nothing;
    // For ispitaj, uzmi and upotrebi: the rest of the line after the verb and
    // one blank, exactly as typed; none when nothing follows.
    std::optional<std::string> word;
};

// The verb is found whatever its letter case and the blanks around it; the
// word is left exactly as typed, as the windowed game's input box leaves it.
Command parseCommand(std::string_view line);

// The line that presses `button` as the current language writes it, with
// the word after it where there is one: "ispitaj kaput", "sever".
std::string commandLine(Button button, std::string_view word = {});

// Every command's full name, for completing a half-typed one.
extern const std::span<const std::string_view> kCommandNames;

// The list of commands, for "pomoc", as catalogue ids (context "command").
extern const std::string_view kHelp;
