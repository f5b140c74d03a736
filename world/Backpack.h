#pragma once

#include "state/GameState.h"
#include "text/Text.h"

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
        {text::word("shibice"), s.matches.carried},
        {text::word("svecnjak"), s.candlestick.carried},
        {text::word("bodez"), s.dagger.carried},
        {text::word("sekira"), s.axe.carried},
        {text::word("lopata"), s.shovel.carried},
        {text::word("pehar"), s.goblet.carried},
        {text::word("mapa"), s.map.carried},
        {text::word("konopac"), s.rope.carried},
        {text::word("chamac"), s.boat.carried},
        {text::word("kljuc"), s.key.carried},
        {text::word("medaljon"), s.medallion.carried},
        {text::word("biblija"), s.bible.carried},
        {text::word("smotuljak"), s.scroll.carried},
        {text::word("prsten"), s.ring.carried},
        {text::word("blago"), s.treasure.carried},
        {text::word("slika"), s.painting.carried},
        {text::word("kompas"), s.compass.carried},
    }};
}
