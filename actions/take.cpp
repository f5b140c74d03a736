// "Uzmi": every rule is tested; the words differ, so at most one applies.
#include "Rules.h"

namespace {

using S = const GameState&;

const ActionRule kTake[] = {
    {"prsten", anyFloor(3, 3), [](S s) { return s.kada.stanje == 2; },
     {say("Uzeo sam prsten."), set([](GameState& s) {
          s.prsten.uzet = true;
          s.kada.stanje = 3;
          opisKade(s);
      })}},
    {"chep", anyFloor(3, 3), [](S s) { return s.kada.stanje == 1; },
     {say("Izvadio sam chep.Polako i tiho krvava voda je otekla otkrivajuci ceo sadrzaj kade."),
      set([](GameState& s) {
          s.kada.stanje = 2;
          opisKade(s);
      })}},
    {"bodez", anyFloor(1, 3), lacks<&GameState::bodez>, {say("Uzeo sam bodez!"), set(pack<&GameState::bodez>)}},
    {"pehar", anyFloor(1, 3), lacks<&GameState::pehar>, {say("Uzeo sam pehar"), set(pack<&GameState::pehar>)}},
    {"sekira", in(1, 4, 1), lacks<&GameState::sekira>, {say("Uzeo sam sekiru!"), set(pack<&GameState::sekira>)}},
    {"medaljon", in(3, 4, 1), [](S s) { return s.veshala.stanje == 2 && !s.medaljon.uzet; },
     {say("Uzeo sam medaljon u obliku krsta"), set(pack<&GameState::medaljon>)}},
    {"konopac", in(3, 4, 1), [](S s) { return !s.konopac.uzet && s.veshala.stanje == 2; },
     {say("Uzeo sam konopac!"), set(pack<&GameState::konopac>)}},
    {"shibice", in(1, 3, 2), lacks<&GameState::shibice>, {say("Uzeo sam shibice"), set(pack<&GameState::shibice>)}},
    {"mapa", in(1, 5, 2), lacks<&GameState::mapa>, {say("Uzeo sam mapu!"), set(pack<&GameState::mapa>)}},
    {"slika", in(2, 5, 2), lacks<&GameState::oklop>, {say("Uzeo sam sliku!"), set(pack<&GameState::oklop>)}},
    {"svecnjak", in(3, 4, 2), lacks<&GameState::svecnjak>,
     {say("Uzeo sam zlatni svecnjak!"), set(pack<&GameState::svecnjak>)}},
    {"kljuc", in(3, 3, 2), lacks<&GameState::kljuc>, {say("Uzeo sam kljuc!"), set(pack<&GameState::kljuc>)}},
    {"lopata", in(2, 3, 0), lacks<&GameState::lopata>, {say("Uzeo sam lopatu!"), set(pack<&GameState::lopata>)}},
    {"chamac", in(3, 2, 1), lacks<&GameState::chamac>, {say("Uzeo sam chamac."), set(pack<&GameState::chamac>)}},
};

}  // namespace

std::span<const ActionRule> takeBook() { return kTake; }
