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

// Does what a player does for one press: the button, the word typed into the
// input box, or the backpack line picked before "Upotrebi".
inline void press(Game& game, RecordingView& view, Button button, const std::string& word = "") {
    if (button == Button::Examine || button == Button::Take) view.answers = {word};
    if (button == Button::Use) game.pick(game.screen().lineOf(word));
    game.press(button);
}

struct WalkStep {
    Button act;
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
    using enum Button;
    static const std::vector<WalkStep> steps = {
        // From the pier into the house; the door slams shut behind.
        {North, "", {}, "Ispred kuce"},
        {North, "", {}, "Dvoriste"},
        {North, "", {kDoor}, "Ulazni hol"},
        // The dagger, and the ring from the drained tub.
        {West, "", {}, "Trpezarija"},
        {Take, "bodez", {"Uzeo sam bodez!"}, "Trpezarija"},
        {East, "", {}, "Ulazni hol"},
        {East, "", {}, "Kupatilo"},
        {Take,
         "chep",
         {"Izvadio sam chep.Polako i tiho krvava voda je otekla otkrivajuci ceo sadrzaj kade."},
         "Kupatilo"},
        {Take, "prsten", {"Uzeo sam prsten."}, "Kupatilo"},
        {West, "", {}, "Ulazni hol"},
        // Upstairs: matches, key, candlestick, the drawer unlocked.
        {Up, "", {}, "Stepenishte2"},
        {West, "", {}, "Spavaca soba"},
        {Take, "shibice", {"Uzeo sam shibice"}, "Spavaca soba"},
        {East, "", {}, "Stepenishte2"},
        {East, "", {}, "Soba za poslugu"},
        {Examine, "kaput", {"Gle...nekakav kljuc.Uzecu ga za svaki slucaj!"}, "Soba za poslugu"},
        {North, "", {}, "Gostinjska soba"},
        {Take, "svecnjak", {"Uzeo sam zlatni svecnjak!"}, "Gostinjska soba"},
        {Use, "kljuc", {"Otkljucao sam fiokicu u stochicu."}, "Gostinjska soba"},
        {West, "", {}, "Hodnik"},
        {West, "", {}, "Dnevna soba"},
        // The wizard: his lightning, the ring, the dagger; then the scroll and the bible.
        {North, "", {kLightning, kRing}, "Biblioteka"},
        {Use, "bodez", {"Proburazio si charobnjaku creva!"}, "Biblioteka"},
        {Examine, "charobnjak", {"Kod charobnjaka sam pronashao nekakav papirnati smotuljak..."}, "Biblioteka"},
        {Examine,
         "polica",
         {"Izmedju gomile stravichnih knjiga pronashao sam bilbiju...jedinu knjigu koja je odudarala od ostalih!"},
         "Biblioteka"},
        {Use, "svecnjak", {"Upalio sam svecu!"}, "Biblioteka"},
        {South, "", {}, "Dnevna soba"},
        {East, "", {}, "Hodnik"},
        {South, "", {}, "Stepenishte2"},
        {Down, "", {}, "Ulazni hol"},
        // The monk: the prayer, the axe, the rope and the medallion.
        {North, "", {}, "Straznje dvoriste"},
        {Use,
         "biblija",
         {"Prochitao si molitvu i monahova dusha se upokojila.", "Monah:Hvala ti dobri choveche.*"},
         "Straznje dvoriste"},
        {West, "", {}, "Ivica shume"},
        {Take, "sekira", {"Uzeo sam sekiru!"}, "Ivica shume"},
        {East, "", {}, "Straznje dvoriste"},
        {East, "", {}, "Litica(veshala)"},
        {Use,
         "sekira",
         {"Isekao si kanap kojim je stari monah bio obeshen.Bezivotno telo monaha pade na zemlju."},
         "Litica(veshala)"},
        {Take, "konopac", {"Uzeo sam konopac!"}, "Litica(veshala)"},
        {Take, "medaljon", {"Uzeo sam medaljon u obliku krsta"}, "Litica(veshala)"},
        {West, "", {}, "Straznje dvoriste"},
        {South, "", {}, "Ulazni hol"},
        // Below ground: the shovel, the wall, the vampire, the incantation.
        {Down, "", {kRope}, "Podrum"},
        {Take, "lopata", {"Uzeo sam lopatu!"}, "Podrum"},
        {Use, "sekira", {"Razbio si zid iza koga je bio skriven tajni tunel.*"}, "Podrum"},
        {South, "", {}, "Tajni prolaz"},
        {West, "", {}, "Kripta"},
        {Examine,
         "kovcheg",
         {"Pokusao si da otvorish kovheg,ali je iz njega iznenada iskochio vampir!",
          "Vampir:dobrodosao smrtniche u moj skromni dom.*", kVampire, kMedallion},
         "Kripta"},
        {Use, "bodez", {"Ostrica od srebra ubila je vampira,ostavljajuci samo pepeo od njega!"}, "Kripta"},
        {Use, "smotuljak", {"Procitao si magichne rechi sa papira.*"}, "Kripta"},
        // Out through the grave, the treasure, the boat.
        {Up, "", {}, "Groblje"},
        {East, "", {}, "Dvoriste"},
        {North, "", {kDoor}, "Ulazni hol"},
        {East, "", {}, "Kupatilo"},
        {Use, "lopata", {"Probio si podne plochice*"}, "Kupatilo"},
        {West, "", {}, "Ulazni hol"},
        {Down, "", {kRope}, "Podrum"},
        {South, "", {}, "Tajni prolaz"},
        {West, "", {}, "Kripta"},
        {Up, "", {}, "Groblje"},
        {East, "", {}, "Dvoriste"},
        {East, "", {}, "Radionica"},
        {Take, "chamac", {"Uzeo sam chamac."}, "Radionica"},
        {West, "", {}, "Dvoriste"},
        {South, "", {}, "Ispred kuce"},
        {Use, "chamac", {"Pobegao si!!!!"}, "Ispred kuce"},
    };
    return steps;
}

// The backpack at the escape, in the refresh's fixed order.
inline const std::vector<std::string> kEscapeBackpack = {
    "shibice", "svecnjak", "bodez",   "sekira",    "lopata", "konopac", "chamac",
    "kljuc",   "medaljon", "biblija", "smotuljak", "prsten", "blago",
};
