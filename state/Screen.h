#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the game screen shows now, as the game keeps it: every front end and
// the screen-reader announcer draw from this, none rebuilds it from the
// stream of View calls. Pictures are paths relative to the program's folder.
struct Screen {
    std::string title;                  // Label1
    std::string description;            // Label2
    std::string roomPicture;            // Image1
    std::string portrait;               // Image2; empty before the first tick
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

    // The six move buttons in MoveButton order, and the three monsters in
    // Monster order (the ghost hidden, the others shown, as designed).
    std::array<bool, 6> open{};
    std::array<bool, 3> monsters{false, true, true};

    struct Box {
        enum class Kind { None, Message, Input };
        Kind kind = Kind::None;
        std::string text;  // the message, or the input box's prompt
    };
    Box box;                      // the box open now
    bool waitingOnSound = false;  // a sound the game waits on plays

    // Changes whenever a refresh leaves another room in view than the last
    // one did: another title, description or picture.
    unsigned room = 0;
    // Counts the refreshes, whether they changed anything or not.
    unsigned refreshes = 0;
};
