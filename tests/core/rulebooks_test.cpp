// The three rule books, each rule's guard both ways: where the hero stands,
// what has happened, the word; what the player reads and what changes.
#include "ActionFixture.h"

#include <sstream>

// clang-format off

namespace {

using Given = void (*)(GameState&);

// One row of a rule book. The hero is placed and `given` is applied, then one button is pressed
// with `word`, and the shown messages and the whole resulting state are compared against the row.
struct BookCase {
    const char* what;
    Position at;
    Given given;  // on top of a new game; nullptr: nothing
    // The text put into the question box for Examine and Take, or the backpack line chosen for
    // Use. An empty string stands for a cancelled box or nothing selected.
    std::string word;
    // An empty list means the action must show no message at all.
    Strings messages;  // a text ending in '*' gives only its opening
    Given change;      // all that the action changes; nullptr: nothing
};

// Shared texts used by many rows. Those ending in '*' are matched only by their opening.
const std::string kNothing = "Nishta nisam nashao";
const std::string kHit = "Munje zlog charobnjaka su te sprzile!";  // the scripted draw is 1
const std::string kSafeDig = "Nakon kratkotrajnog kopanja odustao si shvatajuci da tu nema nichega.";
const std::string kSwing = "Nakon manijachnog vitlanja sekirom zastao si da se iskulirash!";
const std::string kLockedAnywhere = "U stochicu se nalazi fioka,pokusavam da je otvorim,ali je zakljucana.";
const std::string kTubFull = "U kadi punoj krvave vode se nalazi mrtva zena*";
const std::string kTubWithoutRing = "U kadi je osushen lesh nekada lepe zene.Sada je samo uzasan prizor.";

// Usable both as a `given` and as a `change`, because it has the Given signature.
void ropeCut(GameState& s) { s.gallows.state = Gallows::State::ropeCut; }
void wizardDead(GameState& s) { s.wizardDead = 1; }
// A loose vampire attacks at every refresh; the medallion keeps these cases alive.
void vampireLoose(GameState& s) {
    s.vampire = Vampire::loose;
    s.medallion.carried = true;
}

// Formats the shown messages one per line in brackets for failure output; the brackets make
// leading or trailing blanks visible.
std::string shown(const Strings& messages) {
    std::ostringstream out;
    for (const std::string& m : messages) out << "\n  [" << m << "]";
    return out.str();
}

class RuleBooks : public ActionFixture {
protected:
    // Shared body of all three rule books. Each table row runs through this in turn, and the
    // failure text carries c.what, since a whole table runs as a single test.
    void check(Button act, const BookCase& c) {
        placeIn(c.at, c.given);
        // The copy is taken after placeIn, so it already holds the given state; after that, only
        // the edits made by `change` may separate it from the result.
        GameState expected = s;
        if (c.change) c.change(expected);

        // Runs the action itself; the messages, state and log compared below come from this press.
        press(act, c.word);

        // sameMessages applies the '*' opening rule, so long texts are compared only by their
        // quoted start.
        EXPECT_TRUE(sameMessages(c.messages, messages())) << c.what << ", shown:" << shown(messages());
        // Any change not listed in the row's `change` fails here, even if the messages were right.
        EXPECT_TRUE(withExitsOf(expected, s) == s) << c.what << ": the state changed otherwise";
        // Every action, including one that shows nothing, must end with a refresh.
        EXPECT_TRUE(refreshed()) << c.what;
        // No row ends the game. Even "boat before the house", whose message announces the escape,
        // expects the game to go on.
        EXPECT_FALSE(game.ended()) << c.what;
    }
};

// Examine rows test each guard both ways: where the hero stands, what has happened, and the exact
// word. "Kada", "kada ", "kad" and "" all fall through to kNothing, so matching is case-sensitive,
// untrimmed and whole-word. Some objects answer from other rooms too, for instance the small table
// from the gallows and the maid from the crypt, while the tub does not answer from the servants'
// room.
const BookCase kExamineCases[] = {
    {"the medallion, monk hanging", place::gallows, nullptr, "monah",
     {"Pronashao sam zlatni medaljon sa urezanim krstom!"}, [](GameState& s) { s.medallion.carried = true; }},
    {"the medallion, rope cut", place::gallows, ropeCut, "monah",
     {"Pronashao sam zlatni medaljon sa urezanim krstom!"}, [](GameState& s) { s.medallion.carried = true; }},
    {"monk hanging, medallion found", place::gallows, [](GameState& s) { s.medallion.carried = true; }, "monah",
     {"Monah visi obeshen konopcem..."}, nullptr},
    {"monk cut down, medallion taken", place::gallows,
     [](GameState& s) {
         // Both facts are needed for this text: the medallion gone and the monk cut down.
         ropeCut(s);
         s.medallion.carried = true;
     },
     "monah", {"Jadnichak..neka mu je laka zemlja..."}, nullptr},
    {"no monk upstairs", place::guestRoom, nullptr, "monah", {kNothing}, nullptr},
    {"small table, no key", place::guestRoom, nullptr, "stochic", {"Fioka je zakljucana..."}, nullptr},
    {"small table, key carried", place::guestRoom, [](GameState& s) { s.key.carried = true; }, "stochic",
     {kLockedAnywhere}, nullptr},
    {"small table from below", place::gallows, nullptr, "stochic", {kLockedAnywhere}, nullptr},
    {"the compass, drawer open", place::pier, [](GameState& s) { s.drawerUnlocked = 1; }, "stochic",
     {"Pronasao sam kompas!."}, [](GameState& s) { s.compass.carried = true; }},
    {"drawer open, compass found", place::pier,
     [](GameState& s) {
         // Once the compass is carried, the open drawer shows its remaining contents and nothing
         // changes.
         s.drawerUnlocked = 1;
         s.compass.carried = true;
     },
     "stochic", {"U fioci vidim polomljene olovke i prazne papire"}, nullptr},
    {"grave", place::graveyard, nullptr, "grob", {"Stara hladna grobnica.Neko vrlo bogat bese ovde pokopan.*"}, nullptr},
    {"grave from the crypt", place::crypt, nullptr, "grob", {kNothing}, nullptr},
    {"tub full", place::bathroom, nullptr, "kada", {kTubFull}, nullptr},
    {"tub drained", place::bathroom,
     [](GameState& s) {
         s.tub.state = Tub::State::drained;
         // The tub keeps its own description in the state, as the plug's Take row shows. It is
         // brought in line with the drained state before Examine reads it.
         describeTub(s);
     },
     "kada", {"Sada je kada prazna.*"}, nullptr},
    {"capital letter", place::bathroom, nullptr, "Kada", {kNothing}, nullptr},
    {"trailing blank", place::bathroom, nullptr, "kada ", {kNothing}, nullptr},
    {"part of the word", place::bathroom, nullptr, "kad", {kNothing}, nullptr},
    {"cancelled box", place::bathroom, nullptr, "", {kNothing}, nullptr},
    {"tub from the room above", place::servantsRoom, nullptr, "kada", {kNothing}, nullptr},
    {"mirror", place::bathroom, nullptr, "ogledalo", {"Eto chuda!U ogledalu se ogleda kupatilo,ali ne kakvo je sada,*"},
     nullptr},
    {"table with the dagger", place::diningRoom, nullptr, "sto",
     {"Veliki svechani sto sa poredjanim tanjirima.Na tanjiru ispred mene je prelepi zlatni bodez."}, nullptr},
    {"table, dagger taken", place::diningRoom, [](GameState& s) { s.dagger.carried = true; }, "sto",
     {"Veliki svechani sto sa poredjanim tanjirima."}, nullptr},
    {"table from the room above", place::bedroom, nullptr, "sto", {kNothing}, nullptr},
    {"shelf with the goblet", place::diningRoom, nullptr, "polica",
     {"Polica je prepuna razlicitog posudja.Ipak u ochi najpre upada bleshtavi pehar od zlata!"}, nullptr},
    {"shelf, goblet taken", place::diningRoom, [](GameState& s) { s.goblet.carried = true; }, "polica",
     {"Polica je prepuna razlicitog posudja."}, nullptr},
    {"ghost", place::backyard, nullptr, "duh", {"Oh,predobri prolazniche,ne boj se.*"}, nullptr},
    {"ghost, monk at rest", place::backyard, [](GameState& s) { s.monkAtRest = 1; }, "duh",
     {"Oh,predobri prolazniche,ne boj se.*"}, nullptr},
    {"ghost not present", place::backyard, [](GameState& s) { s.ghost.present = false; }, "duh", {kNothing}, nullptr},
    {"gallows, monk hanging", place::gallows, nullptr, "veshala", {"Telo starog izmuchenog monah visi sa veshala."},
     nullptr},
    {"gallows, rope cut", place::gallows, ropeCut, "veshala", {"Drvena gradja napravljena za oduzimanje zivota."},
     nullptr},
    {"wardrobe with matches", place::bedroom, nullptr, "orman", {"Na vrhu gomile svakakvih predmeta stoji kutija shibica."},
     nullptr},
    {"wardrobe, matches taken", place::bedroom, [](GameState& s) { s.matches.carried = true; }, "orman",
     {"Gomila olovaka,zvezaka i nekakvih slika."}, nullptr},
    {"fireplace: the map", place::livingRoom, nullptr, "kamin", {"Pronashao sam nekakvu mapu u kaminu!"},
     [](GameState& s) { s.map.carried = true; }},
    {"fireplace, map found", place::livingRoom, [](GameState& s) { s.map.carried = true; }, "kamin", {"Stari istrosheni kamin"},
     nullptr},
    {"coat: the key", place::servantsRoom, nullptr, "kaput", {"Gle...nekakav kljuc.Uzecu ga za svaki slucaj!"},
     [](GameState& s) { s.key.carried = true; }},
    {"coat, key found", place::servantsRoom, [](GameState& s) { s.key.carried = true; }, "kaput",
     {"Stari kaput...moljci su ga unistili."}, nullptr},
    {"wizard alive, then his attack", place::library, nullptr, "charobnjak",
     {"Ruzni stravichni charobnjak,iz ochiju mu bije plamen!*", walk::kLightning, kHit}, nullptr},
    {"dead wizard: the scroll", place::library, wizardDead, "charobnjak",
     {"Kod charobnjaka sam pronashao nekakav papirnati smotuljak..."}, [](GameState& s) { s.scroll.carried = true; }},
    {"dead wizard, scroll found", place::library,
     [](GameState& s) {
         // With the scroll already found, the dead wizard yields kNothing rather than a second
         // scroll.
         wizardDead(s);
         s.scroll.carried = true;
     },
     "charobnjak", {kNothing}, nullptr},
    {"coffin: the release, then his attack", place::crypt, [](GameState& s) { s.medallion.carried = true; }, "kovcheg",
     {"Pokusao si da otvorish kovheg,ali je iz njega iznenada iskochio vampir!",
      "Vampir:dobrodosao smrtniche u moj skromni dom.*", walk::kVampire, walk::kMedallion},
     [](GameState& s) { s.vampire = Vampire::loose; }},
    {"coffin, vampire loose: the hourglass", place::crypt, vampireLoose, "kovcheg",
     {"U kovhegu sam pronashao zlatan peschani sat."},
     [](GameState& s) {
         // The hourglass is marked found rather than carried, and the vampire counts as destroyed
         // in the same step.
         s.vampire = Vampire::destroyed;
         s.hourglass.found = true;
     }},
    {"coffin, all done", place::crypt, [](GameState& s) { s.vampire = Vampire::destroyed; }, "kovcheg", {kNothing}, nullptr},
    {"vampire in his coffin", place::crypt, nullptr, "vampir",
     {"Ovaj vampir je Grof Dante za koga se dugo mislilo da je nestao.*"}, nullptr},
    {"vampire loose", place::crypt, vampireLoose, "vampir", {kNothing, walk::kVampire, walk::kMedallion}, nullptr},
    {"library shelf: the bible", place::library, wizardDead, "polica",
     {"Izmedju gomile stravichnih knjiga pronashao sam bilbiju...jedinu knjigu koja je odudarala od ostalih!"},
     [](GameState& s) { s.bible.carried = true; }},
    {"library shelf, bible found", place::library,
     [](GameState& s) {
         // A second search of the shelf only describes it; the bible is not given again.
         wizardDead(s);
         s.bible.carried = true;
     },
     "polica", {"Puno knjiga o verskim obredima i magicnim ritualima je ovde naslagano..."}, nullptr},
    {"map carried", place::cellar, [](GameState& s) { s.map.carried = true; }, "mapa",
     {"U pitanju je mapa kuce.Na koordinatama x=3 i y=3 i spr=1 je ucrtan znak X"}, nullptr},
    {"map not found", place::cellar, nullptr, "mapa", {kNothing}, nullptr},
    {"scroll carried: two messages", place::hall, [](GameState& s) { s.scroll.carried = true; }, "smotuljak",
     {"Deluje kao nekakva magija.Pisano je na staronemackom.*",
      "Ova inkantacija znachi:`Grobe hladni,muko moja,otvori se i pusti me vani.`"},
     nullptr},
    {"scroll not found", place::hall, nullptr, "smotuljak", {kNothing}, nullptr},
    {"maid, from the crypt", place::crypt, nullptr, "sobarica", {"Mrtva je..odsechena joj je glava jebote...uh odvratno..."},
     nullptr},
    {"gate, from upstairs", place::trophyRoom, nullptr, "kapija", {"Zardjala kapija..."}, nullptr},
    {"fountain, in the house", place::hall, nullptr, "fontana", {"Ova fontana vec dugo nije koriscena.Cevi su korodirale."},
     nullptr},
};

// Take rows with an empty message list and no change must leave the game exactly as it was, such
// as the ring from the full tub or the plug once the tub is drained. "dagger from the room above"
// and "the ring from the room above" succeed away from the item's own room. "map taken, wizard
// alive" shows only the wizard's attack.
const BookCase kTakeCases[] = {
    {"ring from the full tub", place::bathroom, nullptr, "prsten", {}, nullptr},
    {"the plug", place::bathroom, nullptr, "chep",
     {"Izvadio sam chep.Polako i tiho krvava voda je otekla otkrivajuci ceo sadrzaj kade."},
     [](GameState& s) {
         // Pulling the plug changes both the tub's state and its stored text; comparing the state
         // checks both.
         s.tub.state = Tub::State::drained;
         s.tub.description = "Sada je kada prazna.Pored lesha koji lezi u kadi nalazi se prsten koji je voda ostavila za "
                       "sobom.";
     }},
    {"the ring from the drained tub", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::drained; }, "prsten",
     {"Uzeo sam prsten."},
     [](GameState& s) {
         // Taking the ring touches three fields: the carried flag, the tub state and the tub text,
         // which becomes kTubWithoutRing.
         s.ring.carried = true;
         s.tub.state = Tub::State::ringTaken;
         s.tub.description = kTubWithoutRing;
     }},
    {"the ring from the room above", place::servantsRoom, [](GameState& s) { s.tub.state = Tub::State::drained; }, "prsten",
     {"Uzeo sam prsten."},
     [](GameState& s) {
         // The same three changes as in the bathroom, made from the servants' room.
         s.ring.carried = true;
         s.tub.state = Tub::State::ringTaken;
         s.tub.description = kTubWithoutRing;
     }},
    {"the plug again", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::drained; }, "chep", {}, nullptr},
    {"ring, capital letter", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::drained; }, "Prsten", {}, nullptr},
    {"ring, trailing blank", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::drained; }, "prsten ", {}, nullptr},
    {"ring, part of the word", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::drained; }, "prst", {}, nullptr},
    {"ring taken", place::bathroom, [](GameState& s) { s.tub.state = Tub::State::ringTaken; }, "prsten", {}, nullptr},
    {"cancelled box", place::bathroom, nullptr, "", {}, nullptr},
    {"dagger from the room above", place::bedroom, nullptr, "bodez", {"Uzeo sam bodez!"},
     [](GameState& s) { s.dagger.carried = true; }},
    {"dagger taken", place::diningRoom, [](GameState& s) { s.dagger.carried = true; }, "bodez", {}, nullptr},
    {"dagger in the hall", place::hall, nullptr, "bodez", {}, nullptr},
    {"goblet", place::diningRoom, nullptr, "pehar", {"Uzeo sam pehar"}, [](GameState& s) { s.goblet.carried = true; }},
    {"goblet taken", place::diningRoom, [](GameState& s) { s.goblet.carried = true; }, "pehar", {}, nullptr},
    {"axe", place::forestEdge, nullptr, "sekira", {"Uzeo sam sekiru!"}, [](GameState& s) { s.axe.carried = true; }},
    {"axe taken", place::forestEdge, [](GameState& s) { s.axe.carried = true; }, "sekira", {}, nullptr},
    {"axe from the room above", place::livingRoom, nullptr, "sekira", {}, nullptr},
    {"medallion, monk hanging", place::gallows, nullptr, "medaljon", {}, nullptr},
    {"medallion, rope cut", place::gallows, ropeCut, "medaljon", {"Uzeo sam medaljon u obliku krsta"},
     [](GameState& s) { s.medallion.carried = true; }},
    {"medallion found already", place::gallows,
     [](GameState& s) {
         // Once the medallion is carried, taking it again shows nothing and changes nothing.
         ropeCut(s);
         s.medallion.carried = true;
     },
     "medaljon", {}, nullptr},
    {"rope, monk hanging", place::gallows, nullptr, "konopac", {}, nullptr},
    {"rope, cut", place::gallows, ropeCut, "konopac", {"Uzeo sam konopac!"}, [](GameState& s) { s.rope.carried = true; }},
    {"rope taken", place::gallows,
     [](GameState& s) {
         // A rope already carried cannot be taken again.
         ropeCut(s);
         s.rope.carried = true;
     },
     "konopac", {}, nullptr},
    {"matches", place::bedroom, nullptr, "shibice", {"Uzeo sam shibice"}, [](GameState& s) { s.matches.carried = true; }},
    {"matches from the room below", place::diningRoom, nullptr, "shibice", {}, nullptr},
    {"map, wizard dead", place::library, wizardDead, "mapa", {"Uzeo sam mapu!"}, [](GameState& s) { s.map.carried = true; }},
    {"map taken, wizard alive", place::library, [](GameState& s) { s.map.carried = true; }, "mapa",
     {walk::kLightning, kHit}, nullptr},
    {"painting", place::trophyRoom, nullptr, "slika", {"Uzeo sam sliku!"}, [](GameState& s) { s.painting.carried = true; }},
    {"candlestick", place::guestRoom, nullptr, "svecnjak", {"Uzeo sam zlatni svecnjak!"},
     [](GameState& s) { s.candlestick.carried = true; }},
    {"key", place::servantsRoom, nullptr, "kljuc", {"Uzeo sam kljuc!"}, [](GameState& s) { s.key.carried = true; }},
    {"key found already", place::servantsRoom, [](GameState& s) { s.key.carried = true; }, "kljuc", {}, nullptr},
    {"shovel", place::cellar, nullptr, "lopata", {"Uzeo sam lopatu!"}, [](GameState& s) { s.shovel.carried = true; }},
    {"boat", place::workshop, nullptr, "chamac", {"Uzeo sam chamac."}, [](GameState& s) { s.boat.carried = true; }},
    {"boat taken", place::workshop, [](GameState& s) { s.boat.carried = true; }, "chamac", {}, nullptr},
};

// Use picks a backpack line: each case carries what it uses.
const BookCase kUseCases[] = {
    {"shovel in the bathroom: the treasure", place::bathroom, [](GameState& s) { s.shovel.carried = true; }, "lopata",
     {"Probio si podne plochice*"}, [](GameState& s) { s.treasure.carried = true; }},
    {"shovel, treasure dug", place::bathroom, [](GameState& s) { s.shovel.carried = s.treasure.carried = true; }, "lopata",
     {"Nakon kratkotrajnog kopanja odustao si shvatajuci da tu nema nichega osim nesto kostiju i kamenja."},
     nullptr},
    {"shovel above the bathroom", place::servantsRoom, [](GameState& s) { s.shovel.carried = true; }, "lopata", {kSafeDig},
     nullptr},
    {"shovel kills the wizard", place::library, [](GameState& s) { s.shovel.carried = true; }, "lopata",
     {"Odvalio si lopatom charobnjaku glavu!"}, wizardDead},
    {"shovel, wizard dead", place::library,
     [](GameState& s) {
         // With the treasure dug out, the bathroom gives a longer variant of the safe-dig text
         // instead of a second treasure.
         s.shovel.carried = true;
         wizardDead(s);
     },
     "lopata", {kSafeDig}, nullptr},
    {"shovel against the vampire", place::crypt,
     [](GameState& s) {
         // The shovel leaves a loose vampire unharmed, and his attack follows in the same action;
         // the medallion from vampireLoose keeps the hero alive.
         s.shovel.carried = true;
         vampireLoose(s);
     },
     "lopata",
     {"Jaki udarci lopatom ne ostecuju vampira nadljudske snage!", walk::kVampire, walk::kMedallion}, nullptr},
    {"shovel, vampire in his coffin", place::crypt, [](GameState& s) { s.shovel.carried = true; }, "lopata", {kSafeDig},
     nullptr},
    {"axe cuts the rope", place::gallows, [](GameState& s) { s.axe.carried = true; }, "sekira",
     {"Isekao si kanap kojim je stari monah bio obeshen.Bezivotno telo monaha pade na zemlju."}, ropeCut},
    {"axe cuts the rope from the room above", place::guestRoom, [](GameState& s) { s.axe.carried = true; }, "sekira",
     {"Isekao si kanap kojim je stari monah bio obeshen.Bezivotno telo monaha pade na zemlju."}, ropeCut},
    {"axe, rope cut", place::gallows,
     [](GameState& s) {
         // Once the rope is cut, the axe gives only kSwing, the same answer as after the wizard's
         // death or the broken wall.
         s.axe.carried = true;
         ropeCut(s);
     },
     "sekira", {kSwing}, nullptr},
    {"axe kills the wizard", place::library, [](GameState& s) { s.axe.carried = true; }, "sekira",
     {"Zasekao si charobnjaka i ubio ga na mestu"}, wizardDead},
    {"axe, wizard dead", place::library,
     [](GameState& s) {
         // The dead wizard cannot be killed twice, so the axe falls back to kSwing.
         s.axe.carried = true;
         wizardDead(s);
     },
     "sekira", {kSwing}, nullptr},
    {"axe against the vampire", place::crypt,
     [](GameState& s) {
         // The axe does not stop the vampire either: the attack lines still follow the axe's
         // message.
         s.axe.carried = true;
         vampireLoose(s);
     },
     "sekira", {"Odsekao si vampiru ruku,ali se ona opet pripojila telu!", walk::kVampire, walk::kMedallion},
     nullptr},
    {"axe breaks the wall", place::cellar, [](GameState& s) { s.axe.carried = true; }, "sekira",
     {"Razbio si zid iza koga je bio skriven tajni tunel.*"}, [](GameState& s) { s.wallBroken = 1; }},
    {"axe, wall broken", place::cellar,
     [](GameState& s) {
         // A wall already broken cannot be broken again.
         s.axe.carried = true;
         s.wallBroken = 1;
     },
     "sekira", {kSwing}, nullptr},
    {"dagger kills the wizard", place::library, [](GameState& s) { s.dagger.carried = true; }, "bodez",
     {"Proburazio si charobnjaku creva!"}, wizardDead},
    {"dagger, wizard dead", place::library,
     [](GameState& s) {
         // Unlike the axe and the shovel, the dagger has no fallback text here: nothing is shown.
         s.dagger.carried = true;
         wizardDead(s);
     },
     "bodez", {}, nullptr},
    {"dagger destroys the vampire: no attack after", place::crypt,
     [](GameState& s) {
         // The only weapon row that destroys the loose vampire, and no attack lines follow,
         // because he is destroyed before the action's refresh.
         s.dagger.carried = true;
         vampireLoose(s);
     },
     "bodez", {"Ostrica od srebra ubila je vampira,ostavljajuci samo pepeo od njega!"},
     [](GameState& s) { s.vampire = Vampire::destroyed; }},
    {"dagger, vampire in his coffin", place::crypt, [](GameState& s) { s.dagger.carried = true; }, "bodez", {}, nullptr},
    {"bible: the prayer", place::backyard, [](GameState& s) { s.bible.carried = true; }, "biblija",
     {"Prochitao si molitvu i monahova dusha se upokojila.", "Monah:Hvala ti dobri choveche.*"},
     [](GameState& s) { s.monkAtRest = 1; }},
    {"bible, monk at rest", place::backyard,
     [](GameState& s) {
         // Praying a second time shows nothing.
         s.bible.carried = true;
         s.monkAtRest = 1;
     },
     "biblija", {}, nullptr},
    {"bible elsewhere", place::gallows, [](GameState& s) { s.bible.carried = true; }, "biblija", {}, nullptr},
    {"scroll moves the slab", place::crypt, [](GameState& s) { s.scroll.carried = true; }, "smotuljak",
     {"Procitao si magichne rechi sa papira.*"}, [](GameState& s) { s.slabMoved = 1; }},
    {"scroll, slab moved", place::crypt,
     [](GameState& s) {
         // Once the slab has moved, the scroll does nothing more in the crypt.
         s.scroll.carried = true;
         s.slabMoved = 1;
     },
     "smotuljak", {}, nullptr},
    {"scroll in the graveyard", place::graveyard, [](GameState& s) { s.scroll.carried = true; }, "smotuljak", {}, nullptr},
    {"boat before the house", place::gate, [](GameState& s) { s.boat.carried = true; }, "chamac", {"Pobegao si!!!!"},
     nullptr},
    {"boat at the pier", place::pier, [](GameState& s) { s.boat.carried = true; }, "chamac", {}, nullptr},
    {"candle with matches", place::passage, [](GameState& s) { s.candlestick.carried = s.matches.carried = true; }, "svecnjak",
     {"Upalio sam svecu!"}, [](GameState& s) { s.candlestick.lit = true; }},
    {"candle lit again", place::passage,
     [](GameState& s) { s.candlestick.carried = s.matches.carried = s.candlestick.lit = true; }, "svecnjak",
     {"Upalio sam svecu!"}, nullptr},
    {"candle without matches", place::passage, [](GameState& s) { s.candlestick.carried = true; }, "svecnjak",
     {"Chime da upalim svecu?"}, nullptr},
    {"a match", place::hall, [](GameState& s) { s.matches.carried = true; }, "shibice",
     {"Upalio sam shibicu,ali se ubrzo ugasila"}, nullptr},
    {"key in the guest room", place::guestRoom, [](GameState& s) { s.key.carried = true; }, "kljuc",
     {"Otkljucao sam fiokicu u stochicu."}, [](GameState& s) { s.drawerUnlocked = 1; }},
    {"key from the gallows below", place::gallows, [](GameState& s) { s.key.carried = true; }, "kljuc",
     {"Otkljucao sam fiokicu u stochicu."}, [](GameState& s) { s.drawerUnlocked = 1; }},
    {"key again", place::guestRoom,
     [](GameState& s) {
         // Using the key again repeats the unlock message but changes nothing, since the drawer is
         // already unlocked; the same holds for "candle lit again".
         s.key.carried = true;
         s.drawerUnlocked = 1;
     },
     "kljuc", {"Otkljucao sam fiokicu u stochicu."}, nullptr},
    {"key elsewhere", place::servantsRoom, [](GameState& s) { s.key.carried = true; }, "kljuc", {}, nullptr},
    {"compass in the bathroom", place::bathroom, [](GameState& s) { s.compass.carried = true; }, "kompas",
     {"X=3 ; Y=3  1Sprat"}, nullptr},
    {"compass at the pier", place::pier, [](GameState& s) { s.compass.carried = true; }, "kompas", {"X=2 ; Y=0  1Sprat"},
     nullptr},
    {"compass in the cellar", place::cellar, [](GameState& s) { s.compass.carried = true; }, "kompas",
     {"X=2 ; Y=3  0Sprat"}, nullptr},
    {"a word without rules", place::diningRoom, [](GameState& s) { s.goblet.carried = true; }, "pehar", {}, nullptr},
    {"nothing selected", place::gate, [](GameState& s) { s.boat.carried = true; }, "", {}, nullptr},
    {"a word not carried", place::gate, nullptr, "chamac", {}, nullptr},
};

}  // namespace

// The whole Examine table runs as one test. EXPECT failures do not stop the loop, so every failing
// row is reported.
TEST_F(RuleBooks, Examine) {
    for (const BookCase& c : kExamineCases) check(Button::Examine, c);
}

TEST_F(RuleBooks, Take) {
    for (const BookCase& c : kTakeCases) check(Button::Take, c);
}

TEST_F(RuleBooks, Use) {
    for (const BookCase& c : kUseCases) check(Button::Use, c);
}

// Examine and Take each open a question box and Use opens none. The Examine question must be the
// first log entry, the Take question must appear somewhere, and exactly two entries may start with
// "input".
TEST_F(RuleBooks, BoxesAskTheirQuestionsAndUseAsksNone) {
    placeIn(place::pier, nullptr);
    press(Button::Examine, "kapija");
    press(Button::Take, "kapija");
    press(Button::Use, "");
    EXPECT_EQ(indexOf("input: Sta da ispitam?"), 0);
    EXPECT_GE(indexOf("input: Sta da uzmem"), 0);
    // rfind with start position 0 is a prefix test on each log entry.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.rfind("input", 0) == 0; }), 2);
}

// A find is announced as a message before the refresh that ends the action lists it in the
// backpack. Examining again then gives only the plain description.
TEST_F(RuleBooks, FindsAreListedByTheRefreshThatEndsTheAction) {
    placeIn(place::livingRoom, nullptr);
    press(Button::Examine, "kamin");
    EXPECT_LT(indexOf("message: Pronashao sam nekakvu mapu u kaminu!"), indexOf("backpack: mapa"));
    press(Button::Examine, "kamin");
    EXPECT_EQ(messages().back(), "Stari istrosheni kamin");
}

TEST_F(RuleBooks, SoundsStartWhereTheirRulesSayAndTheMusicComesBack) {
    // Keeps only sound starts, messages and the vampire picture from the log, so the order of
    // these three can be checked.
    auto trace = [this] {
        Strings out;
        for (const std::string& e : log)
            if (e.rfind("play ", 0) == 0 || e.rfind("message: ", 0) == 0 || e == "show rampir") out.push_back(e);
        return out;
    };
    placeIn(place::crypt, [](GameState& s) { s.medallion.carried = true; });
    press(Button::Examine, "kovcheg");
    const Strings release = trace();
    // An ASSERT, so the indexed checks below never read past the end of the trace.
    ASSERT_GE(release.size(), 6u);
    EXPECT_EQ(release[0], "message: Pokusao si da otvorish kovheg,ali je iz njega iznenada iskochio vampir!");
    EXPECT_EQ(release[1], "show rampir");
    EXPECT_EQ(release[2], "play /zvuk/vampir.wav mode 1");
    EXPECT_EQ(release[3].rfind("message: Vampir:dobrodosao smrtniche u moj skromni dom.", 0), 0u);
    // The background music is started again after the vampire's sound; only after that does the
    // refresh add the attack.
    EXPECT_EQ(release[4], "play /pozadina.wav mode 9");
    EXPECT_EQ(release[5], "message: Vampir te napada!");  // the refresh's attack comes last

    // With the music switched off, the cellar row ends on "/nista.wav" instead of the background
    // track.
    musicOff = true;
    placeIn(place::cellar, [](GameState& s) { s.axe.carried = true; });
    press(Button::Use, "sekira");
    const Strings wall = trace();
    // An exact size: the broken wall gives one sound, one message and the closing sound, and
    // nothing more.
    ASSERT_EQ(wall.size(), 3u);
    EXPECT_EQ(wall[0], "play /zvuk/aha.wav mode 1");
    EXPECT_EQ(wall[1].rfind("message: Razbio si zid", 0), 0u);
    EXPECT_EQ(wall[2], "play /nista.wav mode 1");
    EXPECT_EQ(view.enabledButtons(), "Command3 Command5");  // the tunnel opens south at once
}

// Each row starts an action whose message is quoted only by its opening in the tables above.
TEST_F(RuleBooks, DescribedTextsGoOnInTheGamesLetters) {
    // The long texts past their quoted openings: there is more, and it keeps
    // to plain letters (no diacritics, no typographic quotes or dashes).
    const struct {
        Position at;
        Given given;
        Button act;
        const char* word;
        std::string opening;
    } texts[] = {
        {place::bathroom, nullptr, Button::Examine, "ogledalo", "Eto chuda!U ogledalu se ogleda kupatilo,ali ne kakvo je sada,"},
        {place::backyard, nullptr, Button::Examine, "duh", "Oh,predobri prolazniche,ne boj se."},
        {place::library, nullptr, Button::Examine, "charobnjak", "Ruzni stravichni charobnjak,iz ochiju mu bije plamen!"},
        {place::crypt, nullptr, Button::Examine, "vampir", "Ovaj vampir je Grof Dante za koga se dugo mislilo da je nestao."},
        {place::crypt, [](GameState& s) { s.medallion.carried = true; }, Button::Examine, "kovcheg",
         "Vampir:dobrodosao smrtniche u moj skromni dom."},
        {place::hall, [](GameState& s) { s.scroll.carried = true; }, Button::Examine, "smotuljak",
         "Deluje kao nekakva magija.Pisano je na staronemackom."},
        {place::backyard, [](GameState& s) { s.bible.carried = true; }, Button::Use, "biblija",
         "Monah:Hvala ti dobri choveche."},
        {place::bathroom, [](GameState& s) { s.shovel.carried = true; }, Button::Use, "lopata", "Probio si podne plochice"},
        {place::cellar, [](GameState& s) { s.axe.carried = true; }, Button::Use, "sekira",
         "Razbio si zid iza koga je bio skriven tajni tunel."},
        {place::crypt, [](GameState& s) { s.scroll.carried = true; }, Button::Use, "smotuljak",
         "Procitao si magichne rechi sa papira."},
    };
    // Each row places the hero anew and presses once; only the messages shown after that press are
    // searched.
    for (const auto& t : texts) {
        placeIn(t.at, t.given);
        press(t.act, t.word);
        const Strings shownNow = messages();
        const auto it = std::find_if(shownNow.begin(), shownNow.end(),
                                     [&](const std::string& m) { return m.rfind(t.opening, 0) == 0; });
        ASSERT_NE(it, shownNow.end()) << t.word;
        // The message must be longer than its opening by more than 20 characters. The opening
        // "Probio si podne plochice" has 24, so that message needs at least 45.
        EXPECT_GT(it->size(), t.opening.size() + 20) << *it;
        // Only bytes 0x20 to 0x7E pass, which rules out diacritics and any byte above 0x7E, and
        // also tabs and line breaks.
        EXPECT_TRUE(std::all_of(it->begin(), it->end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; }))
            << *it;
    }
}
// clang-format on
