/*
 * Sets the tub's and the grave's description strings in a GameState from fixed texts. The grave
 * always gets the same text, while the tub's text is picked by its state, so calling describeTub
 * again after the state changes keeps the two in step.
 */
#include "GameState.h"

#include "text/Text.h"

#include <string_view>

namespace {

constexpr std::string_view kTubFull = text::mark(
    "U kadi punoj krvave vode se nalazi mrtva zena.Ochigledno je sama sebi presekla vene."
    "Prizor je stravichan.Chep na dnu kade ne da vodi da otekne.");

constexpr std::string_view kTubDrained =
    text::mark("Sada je kada prazna.Pored lesha koji lezi u kadi nalazi se prsten koji je voda ostavila za sobom.");

constexpr std::string_view kTubWithoutRing =
    text::mark("U kadi je osushen lesh nekada lepe zene.Sada je samo uzasan prizor.");

constexpr std::string_view kGraveText = text::mark(
    "Stara hladna grobnica.Neko vrlo bogat bese ovde pokopan."
    "Grobnica je isuvishe velika za obichnog smrtnika.");

}  // namespace

void describeGrave(GameState& s) { s.grave.description = kGraveText; }

void describeTub(GameState& s) {
    switch (s.tub.state) {
        case Tub::State::full:
            s.tub.description = kTubFull;
            break;
        case Tub::State::drained:
            s.tub.description = kTubDrained;
            break;
        case Tub::State::ringTaken:
            s.tub.description = kTubWithoutRing;
            break;
        // beforeFirstGame lands here, as does any number outside the named states; the description
        // keeps whatever it held before.
        default:
            break;
    }
}
