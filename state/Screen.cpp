/*
 * Reads derived values from a Screen: the word on the selected backpack line, the line that lists
 * a given word, and the composure the bar shows.
 */
#include "Screen.h"

#include <algorithm>
#include <cmath>

std::string Screen::selectedLine() const {
    return selected >= 0 && static_cast<std::size_t>(selected) < backpack.size() ? backpack[selected] : std::string();
}

int Screen::lineOf(std::string_view word) const {
    const auto line = std::find(backpack.begin(), backpack.end(), word);
    return line == backpack.end() ? -1 : static_cast<int>(line - backpack.begin());
}

int Screen::composureShown() const {
    // Floors, then clamps, so 2.7 shows as 2 and -1.5 shows as 0; a negative maximum caps the bar
    // at 0.
    return std::clamp(static_cast<int>(std::floor(composure)), 0, std::max(composureMaximum, 0));
}
