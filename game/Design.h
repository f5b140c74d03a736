#pragma once

#include <span>
#include <string_view>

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

struct Control {
    std::string_view name;     // the design's name: the Qt object name
    std::string_view role;     // what it is in this code
    std::string_view caption;  // its text as the player reads it (a catalogue id); empty where none
    Box box;
    Face face = Face::None;       // None: the window's own
    double points = 0;            // the face's size; 0 where it has no face of its own
    int weight = 400;             // as in CSS: 400 regular, 600 semi-bold, 700 bold
    std::string_view frame = {};  // the control it lies in, if not the window
};

struct Window {
    std::string_view name;     // the Qt object name
    std::string_view caption;  // the window's title
    Box client;                // the client area's size
    std::span<const Control> controls;
    std::span<const std::string_view> tabOrder;  // controls that take focus, in order

    // The named control; the window has it (looking up another is a fault).
    const Control& control(std::string_view controlName) const;
};

extern const Window gameScreen;   // "igra", the game screen "Strava i uzas"
extern const Window titleScreen;  // "Form1"

// The rule book's procedures and the handlers of the design's events, by
// the names the design gives them, with where this code has them.
struct Procedure {
    std::string_view designName;
    std::string_view ours;
};
extern const std::span<const Procedure> procedures;

}  // namespace design
