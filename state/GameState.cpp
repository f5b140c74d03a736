#include "GameState.h"

#include <string_view>

namespace {

constexpr std::string_view kKadaPuna =
    "U kadi punoj krvave vode se nalazi mrtva zena.Ochigledno je sama sebi presekla vene."
    "Prizor je stravichan.Chep na dnu kade ne da vodi da otekne.";

constexpr std::string_view kKadaPrazna =
    "Sada je kada prazna.Pored lesha koji lezi u kadi nalazi se prsten koji je voda ostavila za sobom.";

constexpr std::string_view kKadaBezPrstena =
    "U kadi je osushen lesh nekada lepe zene.Sada je samo uzasan prizor.";

}  // namespace

void opisKade(GameState& s) {
    switch (s.kada.stanje) {
    case 1: s.kada.opis = kKadaPuna; break;
    case 2: s.kada.opis = kKadaPrazna; break;
    case 3: s.kada.opis = kKadaBezPrstena; break;
    default: break;
    }
}

