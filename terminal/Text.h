#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the player typed, made safe to show: control bytes, invalid UTF-8 and
// the invisible marks that reorder text come out as \xNN, so an echoed line
// can neither drive the terminal nor hide what it holds.
std::string visible(std::string_view typed);

// A paragraph broken at blanks into lines of at most width columns (one byte
// is one column: the game's texts are ASCII); a word longer than a line is cut.
std::vector<std::string> wrap(std::string_view paragraph, std::size_t width);

// Blanks and tabs off both ends.
std::string_view trimmed(std::string_view s);

// ASCII letters in lower case; the game's words have no others.
std::string lower(std::string_view s);
