#pragma once

#include "Verbs.h"
#include "state/Screen.h"

#include <optional>
#include <string>
#include <string_view>

struct Command {
    Verb verb = Verb::Nothing;
    std::optional<Button> button;  // what it presses, where verb is Press
    // For a verb that takes a word: the rest of the line after the verb and
    // one blank, exactly as typed; none when nothing follows.
    std::optional<std::string> word;
};

// The verb is found whatever its letter case and the blanks around it; the
// word is left exactly as typed, as the windowed game's input box leaves it.
Command parseCommand(std::string_view line);

// The line that presses `button` as the current language writes it, with
// the word after it where there is one: "ispitaj kaput", "sever".
std::string commandLine(Button button, std::string_view word = {});

// The list of commands, for "pomoc", in the current language.
std::string helpText();
