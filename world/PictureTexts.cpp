/*
 * Keeps a written description for each picture the game and its windows show, keyed by the
 * picture's path. Each description is marked with text::mark as a catalogue text, so every
 * language translates it. descriptions() hands out the whole table, which design.cpp filters down
 * to the "/dizajn/" pictures for design.json. describe() looks up a single path, first in the
 * table and then among the portrait's numbered frames. Texts used in more than one place are named
 * constants, so the pier and the design's room read alike, and the designed portrait and every
 * ambient frame read alike.
 */
#include "PictureTexts.h"

#include "Pictures.h"
#include "text/Text.h"

#include <algorithm>

// clang-format off

namespace picture {

namespace {

// A thing the rules take away while its room's picture stays is in neither
// the picture nor its words: the picture would still show it once taken.

constexpr std::string_view kPier = text::mark(
    "Truli drveni mol na stubovima vodi pravo kroz mochvaru, pod punim mesecom. Pored njega tone pramac "
    "izubijanog chamca, a na obali se crne suva stabla.");

// The hero's face in every frame of the ambient timer, and as designed.
constexpr std::string_view kPortrait = text::mark(
    "Portret junaka: mlad mushkarac kratke tamne kose, u izlizanom kozhnom kaputu. Gleda preplasheno, a "
    "chelo mu je orosio znoj.");

// The rooms' versions differ by a sentence at most; each is one text to
// translate, told whole.
const Described kTable[] = {
    // The grounds.
    {pier, kPier},
    {gate, text::mark(
        "Pred tobom je visoka zardjala gvozdena kapija izmedju dva kamena stuba, jednog krila iskrivljenog. "
        "Iza nje se kroz maglu nazire velika mrachna kuca, a sa strane stoje suva stabla.")},
    {courtyard, text::mark(
        "Usred zaraslog dvorishta stoji polomljena fontana: napukao kameni bazen sa crnom vodom i odlomljen "
        "stub, a komad chinije lezhi u korovu. Iza nje se uzdizhe oronula kuca sa vratima na sredini; levo se "
        "naziru nadgrobni krstovi, desno ugao stare drvene radionice.")},
    {graveyard, text::mark(
        "Iz mochvarnog blata na sve strane krivo vire nadgrobni spomenici i krstovi. U sredini stoji velika "
        "grobnica sa kupolom i krstom na vrhu, a njen ulaz zjapi u mraku.")},
    {workshop, text::mark(
        "Unutrashnjost trule drvene radionice, u koju se kroz procepe izmedju dasaka uvlachi mesechina. Iznad "
        "radnog stola sa stegom visi testera i drugi alat, uz levi zid su naslonjene daske, a po podu je "
        "piljevina.")},
    {backyard, text::mark(
        "Levo se dizhe mrachni zadnji zid kuce, a pred tobom se, iza suve ispucale zemlje, pruzha crna mochvara "
        "pod mesecom. Daleko desno, na litici, crne se veshala.")},
    {forestEdge, text::mark(
        "Po proplanku ispred guste mrachne shume razbacani su panjevi posechenih stabala. Iz tame izmedju "
        "drveca gledaju te dva zhuta oka.")},
    {gallowsMonkHanging, text::mark(
        "Na ivici litice iznad mochvare stoje veshala, a sa njih, pred ogromnim mesecom, visi telo monaha u "
        "crnoj mantiji sa kukuljicom.")},
    {gallowsRopeCut, text::mark(
        "Na ivici litice iznad mochvare stoje veshala sa presechenim konopcem. Ispod njih na zemlji lezhi telo "
        "monaha u crnoj mantiji.")},

    // The house.
    {hall, text::mark(
        "Prostrana dvorana sa podom od crnih i sivih mermernih plocha; crveni tepih vodi do shirokog "
        "stepenishta u dnu. Na zidovima vise stare slike u pozlachenim ramovima, a sa tavanice luster.")},
    {diningRoomDaggerOnPlate, text::mark(
        "Dugachak sto sa tanjirima i dve upaljene sveche, stolice duzh njegovih strana i domacinova na chelu; "
        "na zidnim policama stoje tanjiri, a ispod stola tumara pacov. Na tanjiru ispred tebe lezhi zlatni "
        "bodez sa crvenim kamenom na drshci.")},
    {diningRoomDaggerTaken, text::mark(
        "Dugachak sto sa tanjirima i dve upaljene sveche, stolice duzh njegovih strana i domacinova na chelu; "
        "na zidnim policama stoje tanjiri, a ispod stola tumara pacov. Tanjir ispred tebe je prazan.")},
    {bathroomTubFull, text::mark(
        "Oronulo kupatilo: plochice su popucale, a iz zidova vire zardjale cevi i zemlja; na zidu u dnu su "
        "lavabo i razbijeno ogledalo. U sredini stoji stara kada na nozhicama, do vrha puna tamne krvave vode "
        "koja se preliva preko ivice.")},
    {bathroomTubDrained, text::mark(
        "Oronulo kupatilo: plochice su popucale, a iz zidova vire zardjale cevi i zemlja; na zidu u dnu su "
        "lavabo i razbijeno ogledalo. U sredini stoji stara kada na nozhicama, ispraznjena i umrljana krvlju, "
        "a pored odvoda na njenom dnu svetluca zlatni prsten.")},
    {landing, text::mark(
        "Kraj mrachnog hodnika na spratu: levo, iza ograde, stepenice silaze u tamu, a duzh zidova su vrata. "
        "Crveni tepih vodi do prozora na kraju, a na zidu gori jedna sveca.")},
    {bedroom, text::mark(
        "Veliki brachni krevet sa stubovima, pod crvenim pokrivachem, a sa njegovog nebesa vise istrulele "
        "krpe. Blizu tebe, pored ulaza, nakrivio se stari klimavi orman sa otvorenim krilom.")},
    {servantsRoom, text::mark(
        "Na crvenoj sofi sedi lesh sobarice bez glave i u krilu drzhi sopstvenu glavu. Soba je ispreturana: "
        "stolica lezhi prevrnuta, svuda su razbacani papiri, a pored ulaza visi kaput umrljan krvlju.")},
    {corridor, text::mark(
        "Dugachak mrachan hodnik sa vratima sa obe strane i svecama na zidovima. Na samom kraju su otvorena "
        "vrata, a iza njih na zidu visi jelenska glava.")},
    {livingRoom, text::mark(
        "Namestaj je prekriven prashnjavim charshavima, a po zidovima gmizu bubashvabe. U hladnom kaminu tinja "
        "poslednja zhar, iznad njega visi slika otmenog gospodina, a levo su vrata sa natpisom BIBLIOTEKA.")},
    {guestRoom, text::mark(
        "Mala sobica sa sharenim zidovima i zelenim zavesama oko prozora. U njoj su krevet sa sharenim "
        "jorganom, orman, mali stochic i stolica.")},
    {trophyRoom, text::mark(
        "Po zidovima vise preparirane glave zhivotinja i dve slike, a na postolju stoji skulptura. Napred levo "
        "stoji stari viteshki oklop sa kopljem.")},
    {library, text::mark(
        "Visoke police pune knjiga protezhu se duzh oba zida, a kroz razbijene prozore u dnu pada mesechina. "
        "Na sredini je sto za chitanje sa otvorenom knjigom, a po podu su razbacane knjige.")},

    // Below ground.
    {cellar, text::mark(
        "Vlazhan kameni podrum: levo se stepenice penju ka svetlu odozgo, desno stoje dve bachve. Niz zadnji "
        "zid se od poda do svoda pruzha pukotina, pred njom je gomila krsha, a po podu trche pacovi.")},
    {passage, text::mark(
        "Uzak kameni prolaz gubi se u hladnoj izmaglici. Po podu leze mrtvi pacovi, a zidovi su umazani "
        "krvlju.")},
    {cryptClosed, text::mark(
        "Mrachna kamena grobnica sa stravichnim kipovima uz zidove. U sredini, na postolju izmedju dve sveche, "
        "stoji kovcheg sa srebrnim krstom na poklopcu, a iznad njega svod zatvara kamena plocha.")},
    {cryptSlabMoved, text::mark(
        "Mrachna kamena grobnica sa stravichnim kipovima uz zidove. U sredini, na postolju izmedju dve sveche, "
        "stoji kovcheg sa srebrnim krstom na poklopcu, a iznad njega u svodu zjapi otvor ka nochnom nebu, kroz "
        "koji pada mesechina; pomerena plocha lezhi na podu.")},

    // The portrait's faces.
    {scare, text::mark(
        "Junak vrishti od uzhasa, nakostreshene kose i razrogachenih ochiju, pred krvavocrvenom pozadinom, a "
        "preko ramena mu se pruzha nechija crna kandzhasta ruka.")},
    {startled, text::mark(
        "Junak se trgao u polumraku: razrogachenih ochiju i podignutih obrva, usta malo otvorenih, "
        "lica orosenog znojem.")},
    {madFace, text::mark(
        "Iz portreta se kezi lice ludaka: nakrivljene glave i nakostreshene kose, razrogachenih ochiju, "
        "bolesno zelenkaste kozhe.")},

    // The windows' designs.
    {estate, text::mark(
        "Velika mrachna kuca sa kulom na uzvishenju iznad mochvare, pod punim mesecom. Okruzhuju je suva "
        "stabla i magla, a napred su crna voda i trska.")},
    {designRoom, kPier},
    {designPortrait, kPortrait},
    {ghost, text::mark(
        "Duh od blede providne svetlosti, u mantiji sa kukuljicom i sa omchom oko vrata. U tami kukuljice "
        "sijaju mu ochi, a iz rukava mu vise koshchate shake.")},
    {wizard, text::mark(
        "Charobnjak u crvenoj odori isharanoj znakovima, sa pentagramom na grudima i visokom kukuljicom. Iz "
        "tame kukuljice, iznad sede brade, plamte mu ochi, a koshchate ruke dizhe da baci chin.")},
    {vampire, text::mark(
        "Vampir u tamnom odelu i crnom plashtu postavljenom krvavocrvenim, sa crvenim kamenom pod grlom. Lice "
        "mu je mrtvachki belo, ochi crvene, ochnjaci iskezheni, a kandzhaste ruke drzhi rashirene.")},
};

}  // namespace

// clang-format on

std::span<const Described> descriptions() { return kTable; }

// Returns the marked text for a picture path. The lookup tries the table first, then the
// portrait's animation frames, and ends with an empty view. Because the table is searched first,
// an entry whose path equals a frame's path wins over the frame rule.
std::string_view describe(std::string_view relPath) {
    // A linear scan that compares whole paths exactly, so a path differing only in prefix or case
    // matches nothing. Where two entries share a path, the earlier one is returned.
    const auto found =
        std::find_if(std::begin(kTable), std::end(kTable), [&](const Described& d) { return d.picture == relPath; });
    // Returns the text itself, not a copy, so the view stays valid for the program's life. For
    // example, a lookup of designRoom returns the same kPier text as pier.
    if (found != std::end(kTable)) return found->text;
    // Frames are numbered from 1 through kPortraitFrames inclusive, and each is compared through
    // portraitFrame(frame). For example, a path the table lacks that equals portraitFrame(2)
    // returns kPortrait on the loop's second turn, matching the hero's face as designed.
    for (int frame = 1; frame <= kPortraitFrames; ++frame)
        if (relPath == portraitFrame(frame)) return kPortrait;
    // Any path neither the table nor a portrait frame knows gets an empty view, which callers can
    // test with empty().
    return {};
}

}  // namespace picture
