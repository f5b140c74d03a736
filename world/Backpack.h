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
        {"shibice", s.shibice.uzet},
        {"svecnjak", s.svecnjak.uzet},
        {"bodez", s.bodez.uzet},
        {"sekira", s.sekira.uzet},
        {"lopata", s.lopata.uzet},
        {"pehar", s.pehar.uzet},
        {"mapa", s.mapa.uzet},
        {"konopac", s.konopac.uzet},
        {"chamac", s.chamac.uzet},
        {"kljuc", s.kljuc.uzet},
        {"medaljon", s.medaljon.uzet},
        {"biblija", s.biblija.uzet},
        {"smotuljak", s.scroll.uzet},
        {"prsten", s.prsten.uzet},
        {"blago", s.blago.uzet},
        {"slika", s.oklop.uzet},
        {"kompas", s.kompas.uzet},
    }};
}
