#pragma once

#include "state/Screen.h"
#include "world/Pictures.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The two windows as they were designed, for every front end to lay out
// from, and the glossary that ties the design's names to this code's.

// The faces the windows were drawn with; each front end maps them to fonts.
// None: the window's own face.
enum class Face { Diediedie, DoktorTerror, BeyondWonderland, ComicSansMS, BookmanOldStyle, Modern, None };

namespace design {

// A box in twips (1440 an inch; 15 make a pixel at 96 dots per inch), inside
// the control's frame where it has one.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What a control is to the game, which front ends lay out and bind by.
enum class Part {
    // The game screen.
    Move,             // one of the six moves (What::button)
    Action,           // "Ispitaj", "Uzmi", "Upotrebi", "Pogledaj okolo" (What::button)
    Quit,             // KRAJ (What::button)
    Portrait,         // the hero's portrait, which answers a click (What::button)
    PortraitFrame,    // the frame the portrait lies in
    Composure,        // the composure bar
    Backpack,         // the backpack's lines
    Monster,          // a monster's picture (What::monster)
    RoomPicture,      // the room's picture
    RoomTitle,        // the room's title
    RoomDescription,  // the room's description
    GameName,         // the game's name
    AmbientTimer,     // the ambient timer, never drawn
    // The title screen.
    Estate,        // the photograph
    StoryFrame,    // the frame the story scrolls in
    Story,         // the story
    StoryTimer,    // its scrolling, never drawn
    Invitation,    // the invitation
    Start,         // START
    Exit,          // IZLAZ
    Difficulty,    // the difficulty slider
    MusicSwitch,   // the music switch
    MusicCaption,  // its caption
    Continue,      // "Nastavi", ours: continues the saved game
    // The game screen again.
    SoundCaption,  // the caption of the sound playing, ours
    Hint,          // "Savet", ours: a hint on the game screen
    // Either window.
    Options,  // "Opcije", ours: opens the player's options
    // The title screen again.
    StoryStop,  // ours: stops the story and sets it moving again
};

struct What {
    Part part;
    std::optional<Button> button = {};    // what pressing it presses
    std::optional<Monster> monster = {};  // who it shows
    std::string_view picture = {};        // the design's picture it shows until the game shows its own
};

// A game screen button or the portrait, by what it presses.
constexpr What pressing(Button button) {
    const Part part = isMove(button)               ? Part::Move
                      : button == Button::Quit     ? Part::Quit
                      : button == Button::Portrait ? Part::Portrait
                                                   : Part::Action;
    return {part, button};
}
constexpr What showing(Monster monster) {
    constexpr std::string_view pictures[] = {picture::ghost, picture::wizard, picture::vampire};
    return {Part::Monster, {}, monster, pictures[static_cast<std::size_t>(monster)]};
}
constexpr What showing(Part part, std::string_view picture) { return {part, {}, {}, picture}; }

struct Control {
    std::string_view name;     // the design's name: the Qt object name
    What what;                 // what it is to the game
    std::string_view caption;  // its text as the player reads it (a catalogue id); empty where none
    Box box;
    Face face = Face::None;       // None: the window's own
    double points = 0;            // the face's size; 0 where it has no face of its own
    int weight = 400;             // as in CSS: 400 regular, 600 semi-bold, 700 bold
    std::string_view frame = {};  // the control it lies in, if not the window
    // What a screen reader calls it where that is not its caption (a catalogue id).
    std::string_view accessibleName = {};

    // What a screen reader calls it: empty where the game names it as it goes.
    std::string_view spoken() const { return accessibleName.empty() ? caption : accessibleName; }
};

struct Window {
    std::string_view name;     // the Qt object name
    std::string_view caption;  // the window's title
    Box client;                // the client area's size
    std::span<const Control> controls;
    std::span<const std::string_view> tabOrder;  // controls that take focus, in order

    // The named control; the window has it (looking up another is a fault).
    const Control& control(std::string_view controlName) const;
    // The control that presses `button`, shows `monster`, or is the one `part` of the window.
    const Control& control(Button button) const;
    const Control& control(Monster monster) const;
    const Control& control(Part part) const;
};

// The names of the controls that take focus, in order: the design's own,
// then those of ours beside them (all but the sound's caption, a line to read).
std::vector<std::string_view> tabOrder(const Window& window, std::span<const Control> added);

extern const Window gameScreen;   // "igra", the game screen "Strava i uzas"
extern const Window titleScreen;  // "Form1"

// "Nastavi", a control of ours on the title beside the design's: shown only
// while a saved game waits, below IZLAZ in START's face, taking focus after
// the design's own controls, so it moves none of them.
extern const Control& continueSaved;
// The story's stop, a control of ours on the title beside the design's: under
// the story's frame, taking focus after "Nastavi"; its caption says what a
// press does next (title::kStopStory, title::kMoveStory).
extern const Control& stopStory;
// The caption of the sound playing, a control of ours on the game screen: a
// line over the foot of the room's picture, as wide as its words and centred
// (at most the box), in the room description's face and size, on black.
// It lies over the picture alone, below the monsters' feet and above the
// room's title, covering no control, and takes no focus.
extern const Control& soundCaption;

// "Savet", a control of ours on the game screen beside the design's: in the
// free strip below the actions, in their face, taking focus after the
// design's own controls (after "ranac"), so it moves none of them.
extern const Control& askHint;
// "Opcije", a control of ours on either window that opens the player's
// options, taking focus after everything else there and moving nothing: on
// the title in the black to the right of the photograph, at the top, in
// START's face; on the game screen at the foot of the column of the actions,
// level with the moves, in the actions' face.
extern const Control& titleOptions;
extern const Control& gameOptions;
// The game screen's controls of ours, as it lays them out beside the design's own.
extern const std::span<const Control> oursOnTheGameScreen;
extern const std::span<const Control> oursOnTheTitle;

// The rule book's procedures and the handlers of the design's events, by
// the names the design gives them, with where this code has them.
struct Procedure {
    std::string_view designName;
    std::string_view ours;
};
extern const std::span<const Procedure> procedures;

}  // namespace design
