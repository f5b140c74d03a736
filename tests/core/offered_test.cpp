// The words an input box offers: the things the player has been shown in
// this room (its texts, the messages since the hero came in, the backpack),
// named in any form, as the game takes them, in either language.
#include "ActionFixture.h"
#include "actions/Rules.h"
#include "world/Forms.h"

#include <set>

namespace {

using Given = void (*)(GameState&);

// One press played before the asked action: offerIn passes the word through text::tr(text::kTyped,
// ...) so the typed form matches the language in play, and move buttons carry an empty word.
struct Press {
    Button button;
    std::string word;  // Serbian; typed in the language played
};

// One scenario: where the hero stands, an optional change to the new game, the presses before, the
// button whose box is read, and the expected words per language; each list is written in
// alphabetical order (e.g. "polica", "sto" and "shelf", "table"), so the words are expected in
// that order.
struct OfferCase {
    const char* what;
    Position at;
    Given given;  // on top of a new game; nullptr: nothing
    std::vector<Press> before;
    Button asked;  // Examine or Take
    Strings sr, en;
};

// Given used by two cases: with the rope cut, the rope is offered at the gallows, and the
// medallion joins it only after the monk has been examined.
void monkCutDown(GameState& s) { s.gallows.state = Gallows::State::ropeCut; }

// clang-format off
const OfferCase kCases[] = {
    {"the cellar shows the shovel as \"lopatu\"", place::cellar, nullptr, {}, Button::Take,
     {"lopata"}, {"shovel"}},
    {"the dining room speaks of \"stola\" and \"police\"", place::diningRoom, nullptr, {}, Button::Examine,
     {"polica", "sto"}, {"shelf", "table"}},
    {"the picture shows the dagger on its plate", place::diningRoom, nullptr, {}, Button::Take,
     {"bodez"}, {"dagger"}},
    {"the table and the shelf name the dagger and the goblet", place::diningRoom, nullptr,
     {{Button::Examine, "sto"}, {Button::Examine, "polica"}}, Button::Take,
     {"bodez", "pehar"}, {"dagger", "goblet"}},
    {"the wardrobe holds a \"kutija shibica\"", place::bedroom, nullptr, {{Button::Examine, "orman"}}, Button::Take,
     {"shibice"}, {"matches"}},
    {"a message is forgotten once the hero has left", place::bedroom, nullptr,
     {{Button::Examine, "orman"}, {Button::East, ""}, {Button::West, ""}}, Button::Take, {}, {}},
    {"the dagger is not offered in a room that never named it", place::diningRoom, nullptr,
     {{Button::Examine, "sto"}, {Button::East, ""}}, Button::Take,
     {"slika"}, {"painting"}},  // the hall's old paintings
    {"the full tub names its plug, not the ring", place::bathroom, nullptr, {{Button::Examine, "kada"}}, Button::Take,
     {"chep"}, {"plug"}},
    {"the drained tub's picture shows the ring", place::bathroom, nullptr, {{Button::Take, "chep"}}, Button::Take,
     {"chep", "prsten"}, {"plug", "ring"}},
    {"the mirror, seen only in the picture", place::bathroom, nullptr, {}, Button::Examine,
     {"kada", "ogledalo"}, {"bathtub", "mirror"}},
    {"nothing named here to take", place::landing, nullptr, {}, Button::Take, {}, {}},
    {"the gallows by its title and the monk by \"monaha\"", place::gallows, nullptr, {}, Button::Examine,
     {"monah", "veshala"}, {"gallows", "monk"}},
    {"the cut rope, and the medallion only once found", place::gallows, monkCutDown, {}, Button::Take,
     {"konopac"}, {"rope"}},
    {"the medallion found on the monk", place::gallows, monkCutDown, {{Button::Examine, "monah"}}, Button::Take,
     {"konopac", "medaljon"}, {"medallion", "rope"}},
    {"the backpack's lines, anywhere", place::pier,
     [](GameState& s) { s.map.carried = s.scroll.carried = s.dagger.carried = true; }, {}, Button::Examine,
     {"mapa", "smotuljak"}, {"map", "scroll"}},
    {"a monster in view by his name, his library by \"policama\", its picture's reading desk", place::library,
     nullptr, {}, Button::Examine, {"charobnjak", "polica", "sto"}, {"shelf", "wizard"}},
    {"the ghost in the backyard, the gallows far off in its picture", place::backyard, nullptr, {}, Button::Examine,
     {"duh", "veshala"}, {"gallows", "ghost"}},
    {"the graveyard's \"sto bi\" is a \"what\", not a table", place::graveyard, nullptr, {}, Button::Examine,
     {"grob"}, {"grave"}},
};
// clang-format on

class Offered : public ActionFixture, public ::testing::WithParamInterface<std::string_view> {
protected:
    // text::use switches the language for the whole text module, so the source language is put
    // back or an "en" run would leave later tests speaking English.
    ~Offered() override { text::use(text::kSource); }

    // What the box of the case's action offers, and what the game says it
    // would offer just before the press.
    std::pair<Strings, Strings> offerIn(const OfferCase& c) {
        // Each case starts over here with its given applied, even though one fixture runs every
        // case in a loop.
        placeIn(c.at, c.given);
        for (const Press& p : c.before) press(p.button, std::string(text::tr(text::kTyped, p.word)));
        // Read before the asked press, so the game's own query can be checked against what the box
        // then shows.
        const Strings atRest = game.offered(c.asked);
        Strings inBox;
        // The list is copied while the input is being asked for, since that is when the box holds
        // it.
        view.onInput = [&](const std::string&) { inBox = game.screen().box.offered; };
        press(c.asked);
        // The hook captures the local inBox by reference, so it is cleared before offerIn returns.
        view.onInput = {};
        return {inBox, atRest};
    }
};

}  // namespace

// Every case runs once per language; each failure carries the case's what so the loop's cases can
// be told apart.
TEST_P(Offered, TheWordsOfWhatThePlayerHasBeenShownHere) {
    // ASSERT rather than EXPECT: with the language not switched, every comparison below would be
    // against the wrong list.
    ASSERT_TRUE(text::use(GetParam()));
    for (const OfferCase& c : kCases) {
        const Strings& expected = GetParam() == "en" ? c.en : c.sr;
        const auto [inBox, atRest] = offerIn(c);
        EXPECT_EQ(inBox, expected) << c.what;
        // The box and the game's query must agree, so a box and its lookup cannot drift apart.
        EXPECT_EQ(atRest, expected) << c.what << ", at rest";
    }
}

// Two instances, "sr" and "en"; GetParam selects the expected list and the language.
INSTANTIATE_TEST_SUITE_P(BothLanguages, Offered, ::testing::Values("sr", "en"));

using Boxes = ActionFixture;

// A message box is never given a list, and buttons that open no input box (Use, North) offer
// nothing.
TEST_F(Boxes, OnlyAnInputBoxOffersWords) {
    placeIn(place::diningRoom, nullptr);
    bool offeredWithAMessage = false;
    // With |=, any single message shown with a non-empty list sets the flag for good.
    view.onMessage = [&](const std::string&) { offeredWithAMessage |= !game.screen().box.offered.empty(); };
    press(Button::Examine, "sto");
    EXPECT_FALSE(offeredWithAMessage);
    EXPECT_TRUE(game.offered(Button::Use).empty());
    EXPECT_TRUE(game.offered(Button::North).empty());
}

// Every word that can be typed lists its forms, and the table names no other.
TEST(Forms, CoverEveryWordOfTheTwoBooksThatReadAWord) {
    // words gathers the word of every rule in the examine and take books; listed gathers the
    // table's entries so duplicates can be caught.
    std::set<std::string_view> words, listed;
    for (const auto book : {examineBook(), takeBook()})
        for (const ActionRule& rule : book) words.insert(rule.word);
    for (const Forms& f : namedForms()) {
        // insert(...).second is false when the word was already listed, which is reported as
        // listed twice.
        EXPECT_TRUE(listed.insert(f.word).second) << f.word << " twice";
        EXPECT_FALSE(f.forms.empty()) << f.word;
    }
    // Equal sets mean no book word lacks its forms and the table names no word the books do not
    // read.
    EXPECT_EQ(listed, words);
}
