// "Uzmi": every rule is tested; the words differ, so at most one applies.
#include "Rules.h"

// clang-format off

namespace {

using S = const GameState&;

// Each rule pairs a word with a place and a guard. The tub, dagger and goblet rules use anyFloor,
// so the floor is not tested for them, while the rest need the exact cell. Most guards are lacks,
// so once an item is packed its rule no longer holds and a second take finds nothing.
const ActionRule kTake[] = {
    {text::word("prsten"), anyFloor(place::bathroom), [](S s) { return s.tub.state == Tub::State::drained; },
     {say("Uzeo sam prsten."), set([](GameState& s) {
          // The tub goes full to drained to ringTaken: chep fires only while full and prsten only
          // while drained, so each fires once and in that order.
          s.ring.carried = true;
          // Past drained, neither tub rule holds any more, so the ring can be taken only once.
          s.tub.state = Tub::State::ringTaken;
          // Called after the new tub state is set, so it works from ringTaken.
          describeTub(s);
      })}},
    {text::word("chep"), anyFloor(place::bathroom), [](S s) { return s.tub.state == Tub::State::full; },
     {say("Izvadio sam chep.Polako i tiho krvava voda je otekla otkrivajuci ceo sadrzaj kade."),
      set([](GameState& s) {
          // Draining is what the prsten rule waits for; it is also the state in which the goal
          // book's ring goal switches its deed from chep to prsten.
          s.tub.state = Tub::State::drained;
          // Called after the state becomes drained, so it works from the new state.
          describeTub(s);
      })}},
    {text::word("bodez"), anyFloor(place::diningRoom), lacks<&GameState::dagger>, {say("Uzeo sam bodez!"), set(pack<&GameState::dagger>)}},
    {text::word("pehar"), anyFloor(place::diningRoom), lacks<&GameState::goblet>, {say("Uzeo sam pehar"), set(pack<&GameState::goblet>)}},
    {text::word("sekira"), in(place::forestEdge), lacks<&GameState::axe>, {say("Uzeo sam sekiru!"), set(pack<&GameState::axe>)}},
    {text::word("medaljon"), in(place::gallows), [](S s) { return s.gallows.state == Gallows::State::ropeCut && !s.medallion.carried; },
     {say("Uzeo sam medaljon u obliku krsta"), set(pack<&GameState::medallion>)}},
    {text::word("konopac"), in(place::gallows), [](S s) { return !s.rope.carried && s.gallows.state == Gallows::State::ropeCut; },
     {say("Uzeo sam konopac!"), set(pack<&GameState::rope>)}},
    {text::word("shibice"), in(place::bedroom), lacks<&GameState::matches>, {say("Uzeo sam shibice"), set(pack<&GameState::matches>)}},
    {text::word("mapa"), in(place::library), lacks<&GameState::map>, {say("Uzeo sam mapu!"), set(pack<&GameState::map>)}},
    {text::word("slika"), in(place::trophyRoom), lacks<&GameState::painting>, {say("Uzeo sam sliku!"), set(pack<&GameState::painting>)}},
    {text::word("svecnjak"), in(place::guestRoom), lacks<&GameState::candlestick>,
     {say("Uzeo sam zlatni svecnjak!"), set(pack<&GameState::candlestick>)}},
    {text::word("kljuc"), in(place::servantsRoom), lacks<&GameState::key>, {say("Uzeo sam kljuc!"), set(pack<&GameState::key>)}},
    {text::word("lopata"), in(place::cellar), lacks<&GameState::shovel>, {say("Uzeo sam lopatu!"), set(pack<&GameState::shovel>)}},
    {text::word("chamac"), in(place::workshop), lacks<&GameState::boat>, {say("Uzeo sam chamac."), set(pack<&GameState::boat>)}},
};

}  // namespace

// A view of the static array, valid for the whole program; every entry is tested, not only the
// first that fires.
std::span<const ActionRule> takeBook() { return kTake; }
// clang-format on
