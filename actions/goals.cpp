// "Savet": the goals of the night in the order the whole game reaches them,
// each done by its own guard; the first not done is the one a hint is about.
#include "Goals.h"

// clang-format off

namespace {

using S = const GameState&;

// The words are the rule books' own, marked for the catalogue there.
Deed reach(Position p) { return {in(p), nullptr, std::nullopt, {}}; }
// The place is in(p), so the floor counts as well as x and y; when is left nullptr unless a goal
// needs one deed of several to be chosen by the state.
Deed examine(Position p, std::string_view word, StateTest when = nullptr) { return {in(p), when, Button::Examine, word}; }
// Take deeds are also pinned to the exact cell, even where the take rule itself uses anyFloor, as
// it does for the dagger and the tub.
Deed take(Position p, std::string_view word, StateTest when = nullptr) { return {in(p), when, Button::Take, word}; }
// Only use takes a whole Place, because some use rules fire anywhere or on any floor: the candle
// is lit with anywhere, and the escape is at anyFloor(place::gate).
Deed use(Place where, std::string_view word, StateTest when = nullptr) { return {where, when, Button::Use, word}; }

// The grounds before the house, which the front door shuts the hero out of
// once he is inside, until the slab opens a way from below.
bool beforeTheHouse(S s) { return s.floor == 1 && s.y <= place::courtyard.y; }
// Shared by the rope and medallion goals, so that their deeds follow the state of the gallows.
bool ropeCut(S s) { return s.gallows.state == Gallows::State::ropeCut; }
// The other gallows state; with it the medallion goal points at examining the monk instead of
// taking from the cut rope.
bool monkHangs(S s) { return s.gallows.state == Gallows::State::monkHangs; }

// The order is the order of play, and the done guards also accept states past the goal, so a goal
// met another way is skipped: once the drawer is unlocked the key goal counts as done whether or
// not the key is carried, and a lit candlestick closes both the matches goal and the candlestick
// goal. Deeds with a when pick the step the state calls for: in the ring goal a full tub points at
// chep and a drained one at prsten. The medallion goal offers the take deed for a cut rope, and
// the examine deed while the monk hangs, because the examine rule packs the medallion too.
const Goal kGoals[] = {
    {"into the house", [](S s) { return !beforeTheHouse(s) || s.slabMoved == 1; },
     text::mark("Mochvara ti ne nudi nishta. Ono shto trazhish mora da je u kuci."),
     text::mark("Idi na sever, kroz dvorishte, pravo kroz ulazna vrata kuce."),
     {reach(place::hall)}},
    {"the dagger", has<&GameState::dagger>,
     text::mark("Goloruk necesh prezhiveti ovu noc. Treba ti oruzhje."),
     text::mark("U trpezariji, zapadno od ulaznog hola, na stolu lezhi bodez."),
     {take(place::diningRoom, "bodez")}},
    {"the ring from the drained tub", has<&GameState::ring>,
     text::mark("Magija ove kuce je jaka. Neki nakit bi mogao da te zashtiti od nje."),
     text::mark("U kadi u kupatilu, istochno od hola, krvava voda krije prsten. Izvadi chep pa uzmi prsten."),
     {take(place::bathroom, "chep", [](S s) { return s.tub.state == Tub::State::full; }),
      take(place::bathroom, "prsten", [](S s) { return s.tub.state == Tub::State::drained; })}},
    {"the matches", [](S s) { return s.matches.carried || s.candlestick.lit; },
     text::mark("Negde ce ti trebati svetlo, a za svetlo vatra."),
     text::mark("U ormanu spavace sobe, na spratu zapadno od stepenishta, stoji kutija shibica."),
     {take(place::bedroom, "shibice")}},
    {"the key", [](S s) { return s.key.carried || s.drawerUnlocked == 1; },
     text::mark("Neshto je u ovoj kuci zakljuchano. Potrazhi kljuc."),
     text::mark("U sobi za poslugu na spratu pretrazhi krvavi kaput pored ulaza."),
     {examine(place::servantsRoom, "kaput")}},
    {"the candlestick", [](S s) { return s.candlestick.carried || s.candlestick.lit; },
     text::mark("Shibice brzo dogore. Treba ti neshto shto gori dugo."),
     text::mark("U gostinjskoj sobi na spratu, severno od sobe za poslugu, na stolici stoji svecnjak."),
     {take(place::guestRoom, "svecnjak")}},
    {"the drawer", [](S s) { return s.drawerUnlocked == 1; },
     text::mark("Kljuc u dzhepu ne otvara nishta sam od sebe."),
     text::mark("Fioka stochica u gostinjskoj sobi je zakljuchana. Upotrebi kljuc tamo."),
     {use(in(place::guestRoom), "kljuc")}},
    {"the wizard", [](S s) { return s.wizardDead == 1 && s.scroll.carried; },
     text::mark("Neko na spratu baca munje. Dok je on zhiv, nishta od onoga shto on chuva nece biti tvoje."),
     text::mark("Charobnjak je u biblioteci, severno od dnevne sobe. Ubij ga bodezom, pa pretrazhi shta je od "
                "njega ostalo."),
     {use(in(place::library), "bodez", [](S s) { return s.wizardDead == 0; }),
      examine(place::library, "charobnjak")}},
    {"the bible", [](S s) { return s.bible.carried || s.monkAtRest == 1; },
     text::mark("Izgubljenoj dushi treba molitva, a molitvi knjiga."),
     text::mark("Medju knjigama na policama biblioteke krije se biblija."),
     {examine(place::library, "polica")}},
    {"the candle", [](S s) { return s.candlestick.lit; },
     text::mark("Ispod kuce vlada potpuni mrak."),
     text::mark("Upali svecu u svecnjaku shibicama. To mozhesh bilo gde."),
     {use(anywhere, "svecnjak")}},
    {"the monk's rest", [](S s) { return s.monkAtRest == 1; },
     text::mark("Duh iza kuce ti ne da da prodjesh. Shta bi mu donelo mir?"),
     text::mark("U strazhnjem dvorishtu, severno od hola, prochitaj molitvu iz biblije."),
     {use(in(place::backyard), "biblija")}},
    {"the axe", has<&GameState::axe>,
     text::mark("Treba ti neshto chime se seku konopci i razbijaju zidovi."),
     text::mark("Na ivici shume, zapadno od strazhnjeg dvorishta, u panju je zabodena sekira."),
     {take(place::forestEdge, "sekira")}},
    {"the rope", has<&GameState::rope>,
     text::mark("Stepenice u holu vode dole, ali su polomljene. Treba ti konopac."),
     text::mark("Na veshalima, istochno od strazhnjeg dvorishta, monah visi o konopcu. Preseci ga sekirom, pa "
                "uzmi konopac."),
     {use(in(place::gallows), "sekira", monkHangs),
      take(place::gallows, "konopac", ropeCut)}},
    {"the medallion", has<&GameState::medallion>,
     text::mark("Ono shto vreba ispod kuce ne podnosi svete stvari."),
     text::mark("Jadni monah na veshalima nosi zlatni medaljon sa krstom. Uzmi ga."),
     {take(place::gallows, "medaljon", ropeCut),
      examine(place::gallows, "monah", monkHangs)}},
    {"down to the cellar", [](S s) { return s.floor == 0 || s.wallBroken == 1; },
     text::mark("Ispod kuce ima josh neshto. Vreme je da sidjesh."),
     text::mark("Iz ulaznog hola sidji niz polomljeno stepenishte, uz konopac i sa upaljenom svecom."),
     {reach(place::cellar)}},
    {"the shovel", has<&GameState::shovel>,
     text::mark("Neshto je u ovoj kuci zakopano. Bice ti potrebno neshto za kopanje."),
     text::mark("U gomili krsha u podrumu lezhi zardjala lopata."),
     {take(place::cellar, "lopata")}},
    {"the wall", [](S s) { return s.wallBroken == 1; },
     text::mark("Zid u podrumu zvuchi shuplje."),
     text::mark("Juzhni zid podruma je napukao. Razbij ga sekirom."),
     {use(in(place::cellar), "sekira")}},
    {"the vampire", [](S s) { return s.vampire == Vampire::destroyed; },
     text::mark("U kripti spava neshto staro i gladno. Ne ostavljaj ga za sobom."),
     text::mark("Otvori kovcheg u kripti. Kad vampir iskochi, medaljon ce te chuvati, a srebrni bodez ce ga "
                "ubiti."),
     {examine(place::crypt, "kovcheg", [](S s) { return s.vampire == Vampire::inCoffin; }),
      use(in(place::crypt), "bodez", [](S s) { return s.vampire == Vampire::loose; })}},
    {"the slab", [](S s) { return s.slabMoved == 1; },
     text::mark("Ulazna vrata su se zalupila za tobom. Treba ti drugi izlaz."),
     text::mark("Charobnjakov smotuljak krije chini koje otvaraju grob. Prochitaj ih u kripti."),
     {use(in(place::crypt), "smotuljak")}},
    {"the treasure", has<&GameState::treasure>,
     text::mark("Nestali bogatash je negde u kuci zakopao svoje blago."),
     text::mark("Blago je zakopano ispod poda u kupatilu. Kopaj lopatom."),
     {use(in(place::bathroom), "lopata")}},
    {"the boat", has<&GameState::boat>,
     text::mark("Tvoj chamac je potonuo. Bez novog nema bekstva iz mochvare."),
     text::mark("U radionici, istochno od dvorishta ispred kuce, lezhi izduvan gumeni chamac."),
     {take(place::workshop, "chamac")}},
    {"the escape", nullptr,
     text::mark("Imash sve shto ti treba. Vreme je da bezhish."),
     text::mark("Sa chamcem idi pred kucu, kod zardjale kapije, i otisni se u mochvaru."),
     {use(anyFloor(place::gate), "chamac")}},
};

// Kept out of kGoals, so the book still ends with the escape. It has no guard of its own, and its
// single deed is the Quit button, pressed anywhere.
const Goal kNightWon{"the night won", nullptr,
    text::mark("Pobegao si iz Mrkodola! Noc je pobedjena."),
    text::mark("Nishta vishe ne morash. Mozhesh josh da lutash imanjem, a kad zazhelish, zavrshi igru: shta "
               "nosish, ostaje ti za sledecu noc."),
    {{anywhere, nullptr, Button::Quit, {}}}};

// Also outside the book, with no done guard; its single deed is LookAround, pressed anywhere.
const Goal kLost{"lost", nullptr,
    text::mark("Nisi siguran gde si se to zatekao."),
    text::mark("Osvrni se dobro oko sebe."),
    {{anywhere, nullptr, Button::LookAround, {}}}};

}  // namespace

// A view of the static array in place, in play order, with the unguarded escape as its last entry.
std::span<const Goal> goalBook() { return kGoals; }
// Returns a reference to a namespace-scope object, which lives for the whole program.
const Goal& nightWon() { return kNightWon; }
// Returns a reference to a namespace-scope object, which lives for the whole program.
const Goal& lostGoal() { return kLost; }
// clang-format on
