// "Upotrebi": the selected backpack word picks its group of rules; the first
// rule of the group that holds applies. No rule, no message.
#include "Rules.h"

// clang-format off

namespace {

using S = const GameState&;

std::string compassReading(S s) {
    return "X=" + std::to_string(s.x) + " ; Y=" + std::to_string(s.y) + "  " + std::to_string(s.floor) +
           std::string(text::tr("Sprat"));
}

bool wizardLives(S s) { return s.wizardDead == 0; }
bool vampireLoose(S s) { return s.vampire == Vampire::loose; }
void wizardDies(GameState& s) { s.wizardDead = 1; }

const ActionRule kUse[] = {
    // The shovel.
    {text::word("lopata"), in(place::bathroom), lacks<&GameState::treasure>,
     {say("Probio si podne plochice.Posle dugog kopanja u kupatilu pronashao si kovcheg pun blaga!"),
      set(pack<&GameState::treasure>)}},
    {text::word("lopata"), in(place::bathroom), has<&GameState::treasure>,
     {say("Nakon kratkotrajnog kopanja odustao si shvatajuci da tu nema nichega osim nesto kostiju i kamenja.")}},
    {text::word("lopata"), anyFloor(place::library), wizardLives, {say("Odvalio si lopatom charobnjaku glavu!"), set(wizardDies)}},
    {text::word("lopata"), in(place::crypt), vampireLoose, {say("Jaki udarci lopatom ne ostecuju vampira nadljudske snage!")}},
    {text::word("lopata"), anywhere, nullptr, {say("Nakon kratkotrajnog kopanja odustao si shvatajuci da tu nema nichega.")}},

    // The axe.
    {text::word("sekira"), anyFloor(place::gallows), [](S s) { return s.gallows.state == Gallows::State::monkHangs; },
     {say("Isekao si kanap kojim je stari monah bio obeshen.Bezivotno telo monaha pade na zemlju."),
      set([](GameState& s) { s.gallows.state = Gallows::State::ropeCut; })}},
    {text::word("sekira"), anyFloor(place::library), wizardLives, {say("Zasekao si charobnjaka i ubio ga na mestu"), set(wizardDies)}},
    {text::word("sekira"), in(place::crypt), vampireLoose, {say("Odsekao si vampiru ruku,ali se ona opet pripojila telu!")}},
    {text::word("sekira"), in(place::cellar), [](S s) { return s.wallBroken == 0; },
     {play(sound::wallBreaks),
      say("Razbio si zid iza koga je bio skriven tajni tunel.Iz tunela dopire hladan,ustajao vazduh i smrad "
          "strvine i osushene krvi."),
      set([](GameState& s) { s.wallBroken = 1; }), callMusic}},
    {text::word("sekira"), anywhere, nullptr, {say("Nakon manijachnog vitlanja sekirom zastao si da se iskulirash!")}},

    // The silver dagger.
    {text::word("bodez"), anyFloor(place::library), wizardLives, {say("Proburazio si charobnjaku creva!"), set(wizardDies)}},
    {text::word("bodez"), in(place::crypt), vampireLoose,
     {say("Ostrica od srebra ubila je vampira,ostavljajuci samo pepeo od njega!"),
      set([](GameState& s) { s.vampire = Vampire::destroyed; })}},

    // The bible: the prayer for the monk.
    {text::word("biblija"), in(place::backyard), [](S s) { return s.monkAtRest == 0; },
     {say("Prochitao si molitvu i monahova dusha se upokojila."),
      say("Monah:Hvala ti dobri choveche.Neka te na tvom putu prate srecha i vera.Bezi iz ove proklete kuce "
          "shto pre mozesh!"),
      set([](GameState& s) { s.monkAtRest = 1; })}},

    // The scroll's incantation opens the grave above the crypt.
    {text::word("smotuljak"), in(place::crypt), [](S s) { return s.slabMoved == 0; },
     {say("Procitao si magichne rechi sa papira.Iznad tebe se zachulo struganje i kamena ploca se "
          "pomerila...Da li je to izlaz?"),
      set([](GameState& s) { s.slabMoved = 1; })}},

    // The boat: the escape, and the game goes on.
    {text::word("chamac"), anyFloor(place::gate), nullptr, {say("Pobegao si!!!!"), happen(Event::Escape)}},

    // The candlestick: lit wherever the hero stands, once he has matches.
    {text::word("svecnjak"), anywhere, has<&GameState::matches>,
     {say("Upalio sam svecu!"), set([](GameState& s) { s.candlestick.lit = true; })}},
    {text::word("svecnjak"), anywhere, lacks<&GameState::matches>, {say("Chime da upalim svecu?")}},

    {text::word("shibice"), anywhere, nullptr, {say("Upalio sam shibicu,ali se ubrzo ugasila")}},

    // The key fits the drawer of the small table in the guest room (and, the
    // floor not being tested, works from the gallows below it too).
    {text::word("kljuc"), anyFloor(place::guestRoom), nullptr,
     {say("Otkljucao sam fiokicu u stochicu."), set([](GameState& s) { s.drawerUnlocked = 1; })}},

    {text::word("kompas"), anywhere, nullptr, {say(compassReading)}},
};

}  // namespace

std::span<const ActionRule> useBook() { return kUse; }
// clang-format on
