#include "Screen.h"

#include <algorithm>
#include <cmath>

int Screen::composureShown() const {
    return std::clamp(static_cast<int>(std::floor(composure)), 0, std::max(composureMaximum, 0));
}
