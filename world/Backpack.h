#pragma once

#include "state/GameState.h"

#include <array>
#include <string_view>

struct BackpackLine {
    std::string_view word;
    bool carried;
};

// The backpack in its fixed order, each word with whether it is carried now.
// The compass, once found, comes last; the hourglass is never listed.
inline std::array<BackpackLine, 17> backpack(const GameState& s) {
    return {{
        {"shibice", s.matches.carried},
        {"svecnjak", s.candlestick.carried},
        {"bodez", s.dagger.carried},
        {"sekira", s.axe.carried},
        {"lopata", s.shovel.carried},
        {"pehar", s.goblet.carried},
        {"mapa", s.map.carried},
        {"konopac", s.rope.carried},
        {"chamac", s.boat.carried},
        {"kljuc", s.key.carried},
        {"medaljon", s.medallion.carried},
        {"biblija", s.bible.carried},
        {"smotuljak", s.scroll.carried},
        {"prsten", s.ring.carried},
        {"blago", s.treasure.carried},
        {"slika", s.painting.carried},
        {"kompas", s.compass.carried},
    }};
}
