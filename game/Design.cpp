/*
 * Keeps the two designed windows as constant tables of controls, each with its box in twips, face,
 * size, weight and what it is to the game, beside the tab orders, the controls added to each
 * window and a glossary from the design's procedure and variable names to this code's.
 * Window::control finds a control by name, button, monster or part with a linear search over the
 * window's table, and it aborts when nothing matches, so every lookup must name something in the
 * table. tabOrder adds the added controls' names after a window's own order. The exported spans
 * and references point into arrays at namespace scope, so they stay valid for the whole run.
 */
#include "Design.h"

#include "OptionsTexts.h"
#include "Title.h"
#include "text/Text.h"

#include <algorithm>
#include <cstdlib>

namespace design {

namespace {

// Table order matters to lookups by part, because the first match wins: Part::Move finds Command1,
// the North move, and Part::Monster finds dooh. Image2 gives "Picture1" as its frame, so its box
// {0, 0, …} counts from that frame's corner, not the window's. At 15 twips a pixel, Picture1's
// left of 5760 is 384 px. Timer1's empty box suits a control that is never drawn.
const Control kGameScreen[] = {
    {"Picture1", {Part::PortraitFrame}, "", {5760, 9600, 1335, 1695}},
    {"Image2",
     {Part::Portrait, Button::Portrait, {}, picture::designPortrait},
     "",
     {0, 0, 1335, 1695},
     Face::None,
     0,
     400,
     "Picture1",
     text::mark("Portret")},
    {"sc", {Part::Composure}, "", {5760, 9360, 1335, 255}, Face::None, 0, 400, "", text::mark("Prisebnost")},
    {"ranac", {Part::Backpack}, "", {11760, 3120, 2055, 1620}, Face::Diediedie, 12, 400, "", text::mark("Ranac")},
    {"Command10", pressing(Button::Quit), text::mark("KRAJ"), {12120, 5280, 1215, 495}, Face::Diediedie, 8.25},
    {"Command1", pressing(Button::North), text::mark("Sever"), {8520, 9840, 735, 615}, Face::Diediedie, 11.25},
    {"Command2", pressing(Button::West), text::mark("Zapad"), {7680, 10440, 855, 615}, Face::Diediedie, 11.25},
    {"Command3", pressing(Button::South), text::mark("Jug"), {8520, 10440, 735, 615}, Face::Diediedie, 11.25},
    {"Command4", pressing(Button::East), text::mark("Istok"), {9240, 10440, 855, 615}, Face::Diediedie, 11.25},
    {"Command5", pressing(Button::Up), text::mark("Popni se"), {9240, 9840, 855, 615}, Face::Diediedie, 11.25},
    {"Command6", pressing(Button::Down), text::mark("Sidji dole"), {7680, 9840, 855, 615}, Face::Diediedie, 11.25},
    {"Command7", pressing(Button::Examine), text::mark("Ispitaj"), {12120, 5880, 1215, 495}, Face::Diediedie, 11.25},
    {"Command8", pressing(Button::Take), text::mark("Uzmi"), {12120, 6360, 1215, 495}, Face::Diediedie, 11.25},
    {"Command9", pressing(Button::Use), text::mark("Upotrebi"), {12120, 6840, 1215, 495}, Face::Diediedie, 11.25},
    {"Command12",
     pressing(Button::LookAround),
     text::mark("Pogledaj okolo"),
     {12120, 7320, 1215, 495},
     Face::Diediedie,
     9.75},
    {"Label4", {Part::GameName}, text::mark("Mrkodol"), {12000, 240, 1575, 2175}, Face::DoktorTerror, 36, 700},
    {"dooh", showing(Monster::ghost), text::mark("Duh"), {3480, 1800, 5460, 6225}},
    {"crb", showing(Monster::wizard), text::mark("Charobnjak"), {4800, 4560, 1575, 3015}},
    {"rampir", showing(Monster::vampire), text::mark("Vampir"), {4800, 2760, 2535, 5655}},
    {"Image1", showing(Part::RoomPicture, picture::designRoom), "", {480, 120, 11175, 9135}},
    {"Label1", {Part::RoomTitle}, "", {480, 9240, 3975, 375}, Face::BeyondWonderland, 15.75},
    {"Label2", {Part::RoomDescription}, "", {600, 9600, 5055, 1695}, Face::ComicSansMS, 9.75},
    {"Timer1", {Part::AmbientTimer}, "", {}},
};

// The focus order runs from Command12 down to Command1, then KRAJ, then the backpack. The added
// controls come after "ranac" only through tabOrder(), never from this list.
const std::string_view kGameScreenTabs[] = {"Command12", "Command9", "Command8", "Command7", "Command6",  "Command5",
                                            "Command4",  "Command3", "Command2", "Command1", "Command10", "ranac"};

// Label1 names Picture1 as its frame, so the story's box is measured inside the story frame.
const Control kTitleScreen[] = {
    {"Picture1", {Part::StoryFrame}, "", {1440, 8280, 3495, 2655}, Face::None, 0, 400, "", text::mark("Prica")},
    {"Label1", {Part::Story}, "", {120, 1560, 3255, 8535}, Face::Modern, 14.25, 400, "Picture1"},
    {"Timer1", {Part::StoryTimer}, "", {}},
    {"Slider1", {Part::Difficulty}, text::mark("Tezina igre"), {12240, 8040, 375, 1575}},
    {"Check1", {Part::MusicSwitch}, text::mark("Iskljuci muziku"), {11640, 9720, 255, 255}},
    {"Label5", {Part::MusicCaption}, text::mark("Iskljuci muziku"), {10320, 9720, 1335, 375}, Face::None, 8.25},
    {"Command1", {Part::Start}, text::mark("START"), {10080, 8160, 2055, 735}, Face::Diediedie, 14.25, 700},
    {"Command2", {Part::Exit}, text::mark("IZLAZ"), {10080, 8880, 2055, 735}, Face::Diediedie, 14.25, 700},
    {"Image1",
     showing(Part::Estate, picture::estate),
     "",
     {1560, 120, 11055, 7815},
     Face::None,
     0,
     400,
     "",
     text::mark("Ukleto imanje u mochvari, nochu")},
    {"Label4", {Part::GameName}, text::mark("Mrkodol"), {3840, 1200, 4095, 3615}, Face::DoktorTerror, 48, 700},
    {"Label2", {Part::Invitation}, "", {5040, 8040, 5055, 2055}, Face::BookmanOldStyle, 12, 600},
};

// Only the title's four focusable controls are listed here. Nastavi, Pauza and Opcije are appended
// after them by tabOrder() from kOursOnTheTitle.
const std::string_view kTitleScreenTabs[] = {"Command1", "Command2", "Check1", "Slider1"};

// Each entry pairs a design name with a free-text list of where this code does the same work.
// Nothing here parses the second string. Commas and "..." in it are meant for a reader.
const Procedure kProcedures[] = {
    // The title screen (Form1).
    {"Form_Load", "Session::load, App::load"},
    {"Form1.Command1_Click (START)", "Session::start, Session::startBoxes, Session::openGame, TitleQuestions::start"},
    {"Form1.Command2_Click (IZLAZ)", "Session::leave, App::leave"},
    {"Form1.Timer1_Timer", "title::StoryScroll::step, TitleScreen::scrollStory"},
    // The game screen (igra): every button and the portrait through Session::press, Game::press, Game::kHandlers.
    {"Form_Activate", "Game::begin"},
    {"Command1_Click", "Game::north"},
    {"Command2_Click", "Game::west"},
    {"Command3_Click", "Game::south"},
    {"Command4_Click", "Game::east"},
    {"Command5_Click", "Game::up"},
    {"Command6_Click", "Game::down"},
    {"Command7_Click", "Game::examine, examineBook"},
    {"Command8_Click", "Game::take, takeBook"},
    {"Command9_Click", "Game::use, useBook"},
    {"Command10_Click", "Game::leave"},
    {"Command12_Click", "Game::refresh"},
    {"Image2_Click", "Game::madFace"},
    {"Timer1_Timer", "Session::timeIs, Game::timeIs, Game::tick, Game::ambientTick"},
    // The rule book's procedures (Module1).
    {"novaIgra", "Game::newGame"},
    {"osvezi", "Game::runRefresh, Game::refresh, rooms::all"},
    {"muzika", "Game::music"},
    {"prikaziStrah", "Game::showFear"},
    {"napadVampira", "Game::vampireAttack"},
    {"napadCharobnjaka", "Game::wizardAttack"},
    {"opisKade", "describeTub"},
    // The record of play (Module1's variables): GameState.
    {"sever, jug, istok, zapad, gore, dole", "Exits::north, south, east, west, up, down"},
    {"x, y, spr", "Progress::x, y, floor; a room's place: Position, place::pier ... place::crypt"},
    {"monahSmiren, charobnjakMrtav, vampirStanje",
     "Progress::monkAtRest, wizardDead, vampire (Vampire::inCoffin, loose, destroyed)"},
    {"plocaPomerena, zidRazbijen, fiokaOtkljucana", "Progress::slabMoved, wallBroken, drawerUnlocked"},
    {"prisebnost", "Progress::composure"},
    {"Predmet.uzet", "Item::carried"},
    {"shibice, svecnjak (upaljen), bodez, sekira, lopata, pehar, mapa",
     "matches, candlestick (lit), dagger, axe, "
     "shovel, goblet, map"},
    {"konopac, chamac, kljuc, medaljon, biblija, scroll, prsten, blago",
     "rope, boat, key, medallion, bible, "
     "scroll, ring, treasure"},
    {"oklop (the painting), kompas, sat (nadjen)", "painting, compass, hourglass (found)"},
    {"kada (opis, stanje), veshala, grob, duh (prisutan)",
     "tub (description, state: Tub::State::full, drained, ringTaken), gallows (state: Gallows::State::monkHangs, "
     "ropeCut), grave, ghost (present)"},
    // The monsters' pictures, and the rooms they haunt.
    {"dooh, crb, rampir", "Monster::ghost, wizard, vampire; Room::haunt"},
    // The pictures, by their files' names.
    {"most.jpg ... kripta1.jpg", "picture::pier ... picture::cryptSlabMoved (a room's versions each by name)"},
    {"lurak1.gif ... lurak9.gif, strah.gif, ludak.gif", "picture::portraitFrame(1 ... 9), scare, madFace"},
};

}  // namespace

namespace {

// Returns the first control that matches and calls std::abort when none does. There is no empty
// result, so callers never check for one.
template <class Matches>
const Control& find(std::span<const Control> controls, Matches matches) {
    const auto found = std::find_if(controls.begin(), controls.end(), matches);
    if (found == controls.end()) std::abort();
    return *found;
}

}  // namespace

const Control& Window::control(std::string_view controlName) const {
    return find(controls, [&](const Control& c) { return c.name == controlName; });
}

const Control& Window::control(Button button) const {
    // c.what.button is a std::optional, so a control with no button compares unequal and is never
    // found this way. The same holds for monsters below.
    return find(controls, [&](const Control& c) { return c.what.button == button; });
}

const Control& Window::control(Monster monster) const {
    return find(controls, [&](const Control& c) { return c.what.monster == monster; });
}

// A part that several controls share yields the first in table order, so this overload answers for
// one specific control only when the part is unique, such as Part::RoomTitle.
const Control& Window::control(Part part) const {
    return find(controls, [&](const Control& c) { return c.what.part == part; });
}

// The design's own order comes first, then each added control except the sound caption, in table
// order. Example: the game screen's 12 names plus Savet and Opcije give 14, with titl left out.
// The title's 4 plus its 3 added controls give 7.
std::vector<std::string_view> tabOrder(const Window& window, std::span<const Control> added) {
    std::vector<std::string_view> names(window.tabOrder.begin(), window.tabOrder.end());
    for (const Control& c : added)
        if (c.what.part != Part::SoundCaption) names.push_back(c.name);
    return names;
}

// Client areas of 14250 and 14205 by 11520 twips come to 950 and 947 by 768 pixels at 15 twips a
// pixel.
const Window gameScreen{"igra", text::mark("Strava i uzas"), {0, 0, 14250, 11520}, kGameScreen, kGameScreenTabs};
const Window titleScreen{"Form1", text::mark("Form1"), {0, 0, 14205, 11520}, kTitleScreen, kTitleScreenTabs};
namespace {
// Nastavi's top of 10320 falls below IZLAZ, whose box ends at 8880 + 735 = 9615, and its width,
// height, face and weight repeat START's.
const Control kOursOnTheTitle[] = {
    // TRANSLATORS: the title's button that continues the saved game where it stood.
    {"Nastavi", {Part::Continue}, text::mark("Nastavi"), {10080, 10320, 2055, 735}, Face::Diediedie, 14.25, 700},
    {"Pauza", {Part::StoryStop}, title::kStopStory, {1440, 11070, 2295, 435}, Face::Modern, 9.75},
    {"Opcije", {Part::Options}, optionsText::kOptions, {12720, 240, 1380, 735}, Face::Diediedie, 14.25, 700},
};
// The references below take these controls by index, so reordering this array changes which
// control soundCaption, askHint and gameOptions name.
const Control kOursOnTheGameScreen[] = {
    {"titl", {Part::SoundCaption}, "", {600, 8760, 10935, 375}, Face::ComicSansMS, 9.75},
    // TRANSLATORS: the game screen's button that gives a hint for the next step.
    {"Savet", {Part::Hint}, text::mark("Savet"), {12120, 8040, 1215, 495}, Face::Diediedie, 11.25},
    {"Opcije", {Part::Options}, optionsText::kOptions, {12120, 9840, 1215, 495}, Face::Diediedie, 11.25},
};
}  // namespace
const std::span<const Control> oursOnTheGameScreen = kOursOnTheGameScreen;
// Indices 0, 1 and 2 of kOursOnTheGameScreen, in its declared order.
const Control& soundCaption = kOursOnTheGameScreen[0];
const Control& askHint = kOursOnTheGameScreen[1];
const Control& gameOptions = kOursOnTheGameScreen[2];
const std::span<const Control> oursOnTheTitle = kOursOnTheTitle;
// Indices 0, 1 and 2 of kOursOnTheTitle: Nastavi, Pauza and Opcije.
const Control& continueSaved = kOursOnTheTitle[0];
const Control& stopStory = kOursOnTheTitle[1];
const Control& titleOptions = kOursOnTheTitle[2];
const std::span<const Procedure> procedures = kProcedures;

}  // namespace design
