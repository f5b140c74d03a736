// "Ispitaj": the first rule that fires answers; no rule, "Nishta nisam nashao".
#include "Rules.h"

// clang-format off

namespace {

using S = const GameState&;

// Reads the grave's description through text::tr at the moment the step runs, not when the table
// is built, so any change made to s.grave.description before the examine is what the player sees;
// the copy into std::string is what a StateText has to return.
std::string graveText(S s) { return std::string(text::tr(s.grave.description)); }
// Same as graveText, for the tub: the kada rule shows s.tub.description as it stands when
// examined, so a description set while the tub is drained or emptied shows up here.
std::string tubText(S s) { return std::string(text::tr(s.tub.description)); }

// Order decides which rule answers when several share a word. Examining monah at the gallows while
// the monk hangs and the medallion is not carried fires the first rule, which packs the medallion;
// the next try fails that rule and falls through to the monkHangs one. The guest-room stochic
// rule, which needs the key to be missing, stands before the anywhere stochic rules, so there the
// locked drawer is told first; with the key held, drawerUnlocked picks between the locked message,
// finding the compass once, and the empty drawer. Places keep the two polica pairs apart.
const ActionRule kExamine[] = {
    {text::word("monah"), in(place::gallows), [](S s) { return !s.medallion.carried && (s.gallows.state == Gallows::State::monkHangs || s.gallows.state == Gallows::State::ropeCut); },
     {say("Pronashao sam zlatni medaljon sa urezanim krstom!"), set(pack<&GameState::medallion>)}},
    {text::word("monah"), in(place::gallows), [](S s) { return s.gallows.state == Gallows::State::ropeCut; },
     {say("Jadnichak..neka mu je laka zemlja...")}},
    {text::word("monah"), in(place::gallows), [](S s) { return s.gallows.state == Gallows::State::monkHangs; },
     {say("Monah visi obeshen konopcem...")}},
    {text::word("stochic"), in(place::guestRoom), lacks<&GameState::key>,
     {say("Fioka je zakljucana...")}},
    {text::word("grob"), in(place::graveyard), nullptr,
     {say(graveText)}},
    {text::word("kada"), in(place::bathroom), nullptr,
     {say(tubText)}},
    {text::word("ogledalo"), in(place::bathroom), nullptr,
     {say("Eto chuda!U ogledalu se ogleda kupatilo,ali ne kakvo je sada,vec kakvo je bilo dok su ovde "
          "boravili zivi ljudi...u svom nekadashnjem sjaju.U kadi se kupa prelepa dama,pije shampanjac i "
          "bezbrizno se smeje.")}},
    {text::word("sto"), in(place::diningRoom), lacks<&GameState::dagger>,
     {say("Veliki svechani sto sa poredjanim tanjirima.Na tanjiru ispred mene je prelepi zlatni bodez.")}},
    {text::word("sto"), in(place::diningRoom), has<&GameState::dagger>,
     {say("Veliki svechani sto sa poredjanim tanjirima.")}},
    {text::word("polica"), in(place::diningRoom), lacks<&GameState::goblet>,
     {say("Polica je prepuna razlicitog posudja.Ipak u ochi najpre upada bleshtavi pehar od zlata!")}},
    {text::word("polica"), in(place::diningRoom), has<&GameState::goblet>,
     {say("Polica je prepuna razlicitog posudja.")}},
    {text::word("duh"), in(place::backyard), [](S s) { return s.ghost.present; },
     {say("Oh,predobri prolazniche,ne boj se.Ja sam monah chije izmucheno telo visi na veshalima."
          "Doshao sam da ochistim ovu kucu od zla,ali su me njegove sluge savladale.Moja dusha je vezana "
          "za ovaj svet sve dok neko ne prochita molitvu za nju.Molim te,pomozi mi da pronadjem vechni "
          "mir...")}},
    {text::word("veshala"), in(place::gallows), [](S s) { return s.gallows.state == Gallows::State::monkHangs; },
     {say("Telo starog izmuchenog monah visi sa veshala.")}},
    {text::word("veshala"), in(place::gallows), [](S s) { return s.gallows.state == Gallows::State::ropeCut; },
     {say("Drvena gradja napravljena za oduzimanje zivota.")}},
    {text::word("orman"), in(place::bedroom), lacks<&GameState::matches>,
     {say("Na vrhu gomile svakakvih predmeta stoji kutija shibica.")}},
    {text::word("orman"), in(place::bedroom), has<&GameState::matches>,
     {say("Gomila olovaka,zvezaka i nekakvih slika.")}},
    {text::word("kamin"), in(place::livingRoom), lacks<&GameState::map>,
     {say("Pronashao sam nekakvu mapu u kaminu!"), set(pack<&GameState::map>)}},
    {text::word("kamin"), in(place::livingRoom), has<&GameState::map>,
     {say("Stari istrosheni kamin")}},
    {text::word("kaput"), in(place::servantsRoom), has<&GameState::key>,
     {say("Stari kaput...moljci su ga unistili.")}},
    {text::word("kaput"), in(place::servantsRoom), lacks<&GameState::key>,
     {say("Gle...nekakav kljuc.Uzecu ga za svaki slucaj!"), set(pack<&GameState::key>)}},
    {text::word("charobnjak"), in(place::library), [](S s) { return s.wizardDead == 0; },
     {say("Ruzni stravichni charobnjak,iz ochiju mu bije plamen!Na sebi ima crveni ogrtach isharan "
          "chudnim simbolima.Nema vremena za razgledanje...vreme je za akciju!")}},
    {text::word("charobnjak"), in(place::library), [](S s) { return s.wizardDead == 1 && !s.scroll.carried; },
     {say("Kod charobnjaka sam pronashao nekakav papirnati smotuljak..."), set(pack<&GameState::scroll>)}},
    // The vampire's release; the refresh that follows brings his first attack.
    {text::word("kovcheg"), in(place::crypt), [](S s) { return s.vampire == Vampire::inCoffin; },
     {say("Pokusao si da otvorish kovheg,ali je iz njega iznenada iskochio vampir!"), showVampire,
      play(sound::vampireRises),
      say("Vampir:dobrodosao smrtniche u moj skromni dom.Ja sam Grof Dante,gospodar ovog imanja.Poshto si "
          "doshao nenajavljen,ostacesh ovde zauvek!Ha,ha,ha,ha,ha..."),
      set([](GameState& s) { s.vampire = Vampire::loose; }), callMusic}},
    {text::word("kovcheg"), in(place::crypt), [](S s) { return s.vampire == Vampire::loose; },
     {say("U kovhegu sam pronashao zlatan peschani sat."), set([](GameState& s) {
          // The coffin is examined twice in all: the first time, while inCoffin, sets loose; the
          // next time lands here and ends him. Because this set step comes after the say, the
          // message is shown before the state changes.
          s.vampire = Vampire::destroyed;
          // The hourglass gets its found flag here rather than carried, so
          // has<&GameState::hourglass> and pack do not apply to it.
          s.hourglass.found = true;
      })}},
    {text::word("vampir"), in(place::crypt), [](S s) { return s.vampire == Vampire::inCoffin; },
     {say("Ovaj vampir je Grof Dante za koga se dugo mislilo da je nestao.Nekada chuveni milioner postao je "
          "sluga zla.Bled i ruzan,u tamnom odelu,kezi zube na mene...izgleda da namerava da me pojede!")}},
    {text::word("polica"), in(place::library), lacks<&GameState::bible>,
     {say("Izmedju gomile stravichnih knjiga pronashao sam bilbiju...jedinu knjigu koja je odudarala od "
          "ostalih!"),
      set(pack<&GameState::bible>)}},
    {text::word("polica"), in(place::library), has<&GameState::bible>,
     {say("Puno knjiga o verskim obredima i magicnim ritualima je ovde naslagano...")}},
    {text::word("mapa"), anywhere, has<&GameState::map>,
     {say("U pitanju je mapa kuce.Na koordinatama x=3 i y=3 i spr=1 je ucrtan znak X")}},
    {text::word("stochic"), anywhere, [](S s) { return s.drawerUnlocked == 0; },
     {say("U stochicu se nalazi fioka,pokusavam da je otvorim,ali je zakljucana.")}},
    {text::word("stochic"), anywhere, [](S s) { return s.drawerUnlocked == 1 && !s.compass.carried; },
     {say("Pronasao sam kompas!."), set(pack<&GameState::compass>)}},
    {text::word("stochic"), anywhere, [](S s) { return s.drawerUnlocked == 1; },
     {say("U fioci vidim polomljene olovke i prazne papire")}},
    {text::word("smotuljak"), anywhere, has<&GameState::scroll>,
     {say("Deluje kao nekakva magija.Pisano je na staronemackom.Nadam se da ce mi se studije na "
          "filoloshkom fakultetu sada konachno isplatiti..."),
      say("Ova inkantacija znachi:`Grobe hladni,muko moja,otvori se i pusti me vani.`")}},
    {text::word("sobarica"), anywhere, nullptr,
     {say("Mrtva je..odsechena joj je glava jebote...uh odvratno...")}},
    {text::word("kapija"), anywhere, nullptr,
     {say("Zardjala kapija...")}},
    {text::word("fontana"), anywhere, nullptr,
     {say("Ova fontana vec dugo nije koriscena.Cevi su korodirale.")}},
};

}  // namespace

// Hands out a view of the static table, which lives for the whole program; the examine handler
// walks it in order and the first rule whose fires holds is the only one run.
std::span<const ActionRule> examineBook() { return kExamine; }
// clang-format on
