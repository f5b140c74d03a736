#pragma once

#include "text/Text.h"

#include <span>
#include <string_view>

// How the texts name each thing the player types: its word (the id the rule
// books match) and every form in which the game's texts name it, inflected
// ("stola" for "sto", "kutija shibica" for "shibice"), comma-separated. The
// forms are the catalogue's entry under "forms", so each language lists its
// own; a form may be several words. What the player is offered in an input
// box comes from these (Game::offered).
struct Forms {
    std::string_view word;
    std::string_view forms;
};

// Every word of the books of "Ispitaj" and "Uzmi".
std::span<const Forms> namedForms();
// The forms of `word` (an id), or empty when the table has none.
std::string_view formsOf(std::string_view word);
