#pragma once

#include "PlayerOptions.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the player presses on the game screen: the six moves first, in the
// order of their controls Command1 to Command6, then the four actions, KRAJ
// and the portrait.
enum class Button { North, West, South, East, Up, Down, Examine, Take, Use, Quit, LookAround, Portrait };
inline constexpr std::size_t kMoveButtons = 6;
constexpr bool isMove(Button button) { return static_cast<std::size_t>(button) < kMoveButtons; }

enum class Monster { ghost, wizard, vampire };  // dooh, crb, rampir

// What happened, for a front end that tells rather than shows: the terminal
// prints a line for a scare, the browser and the windows show the picture
// and tell a screen reader (game/Told.h has the words).
enum class Event {
    Scare,         // the scare picture on the portrait, a scare sound after it
    MadFace,       // a click on the portrait shows the mad face
    VampireRises,  // the coffin opened: the vampire stands in the crypt
    Escape,        // away by boat; the game goes on
    Quit,          // KRAJ: back to the title
    Death,         // the vampire's kill: the program ends
    Sound,         // a sound began: its caption is the next of Screen::captions
};

// What the player sees now, as the game keeps it: which window is up, the
// box over it, and everything on the game screen. Every front end draws from
// this alone (View::changed tells when it changed) and derives nothing of the
// game itself. Pictures are paths relative to the program's folder.
struct Screen {
    enum class Window {
        Title,   // Form1: START and IZLAZ
        Game,    // igra, "Strava i uzas": the game is played
        Closed,  // IZLAZ or the hero's death: the program ends
    };
    Window window = Window::Title;

    struct Box {
        enum class Kind { None, Message, Input };
        Kind kind = Kind::None;
        std::string text;  // the message, or the input box's prompt
        unsigned id = 0;   // what the answer names (Session::answer); a new box, a new number
        // An input box's words for the things the player has been shown in
        // this room, as the game takes them, to fill the field with; the
        // player still answers. Empty for a message.
        std::vector<std::string> offered;
    };
    Box box;  // the box open now, over the window
    // A saved game waits to be continued: the title offers it ("Nastavi").
    bool savedGame = false;
    // The player's options as they stand (Session::setOptions).
    PlayerOptions options;
    bool waitingOnSound = false;  // a sound the game waits on plays
    // The sound begun last, in words for a player who cannot hear it: a
    // front end shows the caption from the moment its number is new until
    // that sound ends or another begins (it plays them, so it knows), and
    // the music's, which loops on, for its first forMs at most. Empty for
    // silence, and once a waited sound has ended.
    struct Caption {
        std::string text;  // "[vrisak]", in the player's language
        unsigned id = 0;   // a new sound, a new number
        int forMs = 0;     // 0: for as long as the sound plays
    };
    Caption caption;
    bool busy = false;  // a handler runs, suspended at the box or the sound

    std::string title;                  // Label1
    std::string description;            // Label2
    std::string roomPicture;            // Image1
    std::string roomPictureText;        // what it shows, in words, in the player's language
    std::string portrait;               // Image2; empty before the first tick
    std::string portraitText;           // what it shows, in words; empty with it
    std::vector<std::string> backpack;  // ranac's lines, in order
    int selected = -1;                  // the line the player picked; -1 for none
    // The picked line's word, or empty: what "Upotrebi" uses.
    std::string selectedLine() const;
    // The line listing `word`, or -1.
    int lineOf(std::string_view word) const;

    // sc: composure can fall below zero, the bar cannot.
    float composure = 0;
    int composureMaximum = 5;
    int composureShown() const;

    // The six move buttons in Button order, and the three monsters in
    // Monster order (the ghost hidden, the others shown, as designed).
    std::array<bool, kMoveButtons> open{};
    std::array<bool, 3> monsters{false, true, true};
    bool isOpen(Button move) const { return open[static_cast<std::size_t>(move)]; }

    // Changes whenever a refresh leaves another room in view than the last
    // one did: another title, description or picture.
    unsigned room = 0;
    // Counts the refreshes, whether they changed anything or not.
    unsigned refreshes = 0;

    // The pictures of the rooms beyond the open exits, every version of
    // each: what a front end that loads pictures slowly fetches ahead.
    std::vector<std::string> ahead;

    // Since the last call into the game began:
    // what happened, in order;
    std::vector<Event> events;
    // the caption of each Event::Sound, in order;
    std::vector<std::string> captions;
    // what a screen reader says now that the game is at rest (the room that
    // came into view or was asked for again, the composure that changed),
    // or empty;
    std::string news;
    // where keyboard focus goes, now that a press has been carried out: the
    // button pressed, or the next open move when its way has closed.
    std::optional<Button> focus;

    // What to tell the player apart from the game, last: a saved game that
    // could not be read, or could not be written. A front end tells it once,
    // when its number is new.
    struct Notice {
        std::string text;
        unsigned id = 0;  // a new notice, a new number
    };
    Notice notice;
};
