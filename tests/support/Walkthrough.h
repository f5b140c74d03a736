#pragma once

// The whole game, pier to escape, as a player plays it: every button pressed,
// every word typed or backpack line picked, every message box that follows
// (monster attacks included) and the room on screen afterwards.
// The wizard's draw is taken as 1 throughout (a scripted random with nothing
// queued); the ring is on the hero before he meets him, so it never matters.

#include "Recording.h"
#include "game/Game.h"

#include <string>
#include <vector>

enum class Act { Sever, Zapad, Jug, Istok, PopniSe, SidjiDole, Ispitaj, Uzmi, Upotrebi, PogledajOkolo };

// The game screen's button for each act.
inline const char* buttonName(Act act) {
    static const char* names[] = {"Command1", "Command2", "Command3", "Command4", "Command5",
                                  "Command6", "Command7", "Command8", "Command9", "Command12"};
    return names[static_cast<int>(act)];
}

// Does what a player does for one act: the button, the word typed into the
// input box, or the backpack line picked before "Upotrebi".
inline void press(Game& game, RecordingView& view, Act act, const std::string& word = "") {
    switch (act) {
    case Act::Sever: game.pressNorth(); break;
    case Act::Zapad: game.pressWest(); break;
    case Act::Jug: game.pressSouth(); break;
    case Act::Istok: game.pressEast(); break;
    case Act::PopniSe: game.pressUp(); break;
    case Act::SidjiDole: game.pressDown(); break;
    case Act::Ispitaj: view.answers = {word}; game.pressExamine(); break;
    case Act::Uzmi: view.answers = {word}; game.pressTake(); break;
    case Act::Upotrebi: view.selected = word; game.pressUse(); break;
    case Act::PogledajOkolo: game.pressLookAround(); break;
    }
}

struct WalkStep {
    Act act;
    std::string word;  // typed (Ispitaj, Uzmi) or picked in the backpack (Upotrebi)
    std::vector<std::string> messages;
    std::string room;  // the title on screen afterwards
};

// Long texts are checked by their opening: an expected text ending in '*'.
inline bool sameMessage(const std::string& expected, const std::string& shown) {
    if (!expected.empty() && expected.back() == '*')
        return shown.compare(0, expected.size() - 1, expected, 0, expected.size() - 1) == 0;
    return expected == shown;
}

inline bool sameMessages(const std::vector<std::string>& expected, const std::vector<std::string>& shown) {
    if (expected.size() != shown.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i)
        if (!sameMessage(expected[i], shown[i])) return false;
    return true;
}

namespace walk {

inline const std::string kDoor = "Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!";
inline const std::string kRope = "Oprezno iz uz puno napora si se spustio konopcem na dole...";
inline const std::string kLightning = "Zli charobnjak shalje munje na tebe!!!";
inline const std::string kRing = "Magicni prsten upija svu charobnjakovu magiju";
inline const std::string kVampire = "Vampir te napada!";
inline const std::string kMedallion = "Ugledavsi ogrlicu sa krstom vampir se sklonio...";

}  // namespace walk

inline const std::vector<WalkStep>& walkthrough() {
    using namespace walk;
    using enum Act;
    static const std::vector<WalkStep> steps = {
        // From the pier into the house; the door slams shut behind.
        {Sever, "", {}, "Ispred kuce"},
        {Sever, "", {}, "Dvoriste"},
        {Sever, "", {kDoor}, "Ulazni hol"},
        // The dagger, and the ring from the drained tub.
        {Zapad, "", {}, "Trpezarija"},
        {Uzmi, "bodez", {"Uzeo sam bodez!"}, "Trpezarija"},
        {Istok, "", {}, "Ulazni hol"},
        {Istok, "", {}, "Kupatilo"},
        {Uzmi, "chep", {"Izvadio sam chep.Polako i tiho krvava voda je otekla otkrivajuci ceo sadrzaj kade."},
         "Kupatilo"},
        {Uzmi, "prsten", {"Uzeo sam prsten."}, "Kupatilo"},
        {Zapad, "", {}, "Ulazni hol"},
        // Upstairs: matches, key, candlestick, the drawer unlocked.
        {PopniSe, "", {}, "Stepenishte2"},
        {Zapad, "", {}, "Spavaca soba"},
        {Uzmi, "shibice", {"Uzeo sam shibice"}, "Spavaca soba"},
        {Istok, "", {}, "Stepenishte2"},
        {Istok, "", {}, "Soba za poslugu"},
        {Ispitaj, "kaput", {"Gle...nekakav kljuc.Uzecu ga za svaki slucaj!"}, "Soba za poslugu"},
        {Sever, "", {}, "Gostinjska soba"},
        {Uzmi, "svecnjak", {"Uzeo sam zlatni svecnjak!"}, "Gostinjska soba"},
        {Upotrebi, "kljuc", {"Otkljucao sam fiokicu u stochicu."}, "Gostinjska soba"},
        {Zapad, "", {}, "Hodnik"},
        {Zapad, "", {}, "Dnevna soba"},
        // The wizard: his lightning, the ring, the dagger; then the scroll and the bible.
        {Sever, "", {kLightning, kRing}, "Biblioteka"},
        {Upotrebi, "bodez", {"Proburazio si charobnjaku creva!"}, "Biblioteka"},
        {Ispitaj, "charobnjak", {"Kod charobnjaka sam pronashao nekakav papirnati smotuljak..."}, "Biblioteka"},
        {Ispitaj, "polica",
         {"Izmedju gomile stravichnih knjiga pronashao sam bilbiju...jedinu knjigu koja je odudarala od ostalih!"},
         "Biblioteka"},
        {Upotrebi, "svecnjak", {"Upalio sam svecu!"}, "Biblioteka"},
        {Jug, "", {}, "Dnevna soba"},
        {Istok, "", {}, "Hodnik"},
        {Jug, "", {}, "Stepenishte2"},
        {SidjiDole, "", {}, "Ulazni hol"},
        // The monk: the prayer, the axe, the rope and the medallion.
        {Sever, "", {}, "Straznje dvoriste"},
        {Upotrebi, "biblija",
         {"Prochitao si molitvu i monahova dusha se upokojila.", "Monah:Hvala ti dobri choveche.*"},
         "Straznje dvoriste"},
        {Zapad, "", {}, "Ivica shume"},
        {Uzmi, "sekira", {"Uzeo sam sekiru!"}, "Ivica shume"},
        {Istok, "", {}, "Straznje dvoriste"},
        {Istok, "", {}, "Litica(veshala)"},
        {Upotrebi, "sekira",
         {"Isekao si kanap kojim je stari monah bio obeshen.Bezivotno telo monaha pade na zemlju."},
         "Litica(veshala)"},
        {Uzmi, "konopac", {"Uzeo sam konopac!"}, "Litica(veshala)"},
        {Uzmi, "medaljon", {"Uzeo sam medaljon u obliku krsta"}, "Litica(veshala)"},
        {Zapad, "", {}, "Straznje dvoriste"},
        {Jug, "", {}, "Ulazni hol"},
        // Below ground: the shovel, the wall, the vampire, the incantation.
        {SidjiDole, "", {kRope}, "Podrum"},
        {Uzmi, "lopata", {"Uzeo sam lopatu!"}, "Podrum"},
        {Upotrebi, "sekira", {"Razbio si zid iza koga je bio skriven tajni tunel.*"}, "Podrum"},
        {Jug, "", {}, "Tajni prolaz"},
        {Zapad, "", {}, "Kripta"},
        {Ispitaj, "kovcheg",
         {"Pokusao si da otvorish kovheg,ali je iz njega iznenada iskochio vampir!",
          "Vampir:dobrodosao smrtniche u moj skromni dom.*", kVampire, kMedallion},
         "Kripta"},
        {Upotrebi, "bodez", {"Ostrica od srebra ubila je vampira,ostavljajuci samo pepeo od njega!"}, "Kripta"},
        {Upotrebi, "smotuljak", {"Procitao si magichne rechi sa papira.*"}, "Kripta"},
        // Out through the grave, the treasure, the boat.
        {PopniSe, "", {}, "Groblje"},
        {Istok, "", {}, "Dvoriste"},
        {Sever, "", {kDoor}, "Ulazni hol"},
        {Istok, "", {}, "Kupatilo"},
        {Upotrebi, "lopata", {"Probio si podne plochice*"}, "Kupatilo"},
        {Zapad, "", {}, "Ulazni hol"},
        {SidjiDole, "", {kRope}, "Podrum"},
        {Jug, "", {}, "Tajni prolaz"},
        {Zapad, "", {}, "Kripta"},
        {PopniSe, "", {}, "Groblje"},
        {Istok, "", {}, "Dvoriste"},
        {Istok, "", {}, "Radionica"},
        {Uzmi, "chamac", {"Uzeo sam chamac."}, "Radionica"},
        {Zapad, "", {}, "Dvoriste"},
        {Jug, "", {}, "Ispred kuce"},
        {Upotrebi, "chamac", {"Pobegao si!!!!"}, "Ispred kuce"},
    };
    return steps;
}

// The backpack at the escape, in the refresh's fixed order.
inline const std::vector<std::string> kEscapeBackpack = {
    "shibice", "svecnjak", "bodez", "sekira", "lopata", "konopac", "chamac",
    "kljuc",   "medaljon", "biblija", "smotuljak", "prsten", "blago",
};
