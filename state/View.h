#pragma once

#include <functional>
#include <string>
#include <string_view>

// The game screen as the core sees it: the display operations and nothing
// more. The Qt window implements it; tests use a recording implementation.

enum class MoveButton { North, West, South, East, Up, Down };  // Command1 to Command6
enum class Monster { ghost, wizard, vampire };                 // dooh, crb, rampir

class View {
public:
    virtual ~View() = default;

    // Each display operation as the game does it. The game's Screen already
    // holds the result, so a front end that draws from it overrides none.
    virtual void setTitle(std::string_view /*text*/) {}        // Label1
    virtual void setDescription(std::string_view /*text*/) {}  // Label2
    // Pictures are named by a path relative to the program's folder, "/resursi/most.jpg".
    virtual void loadRoomPicture(std::string_view /*relPath*/) {}  // Image1
    virtual void loadPortrait(std::string_view /*relPath*/) {}     // Image2

    virtual void clearBackpack() {}
    virtual void addBackpackLine(std::string_view /*word*/) {}
    // The game picks a line (or none, -1): after a refresh, or as the player picked it.
    virtual void selectBackpackLine(int /*line*/) {}

    virtual void setComposure(float /*value*/) {}  // sc
    virtual void setComposureMaximum(int /*maximum*/) {}

    virtual void enableMoveButton(MoveButton /*button*/, bool /*enabled*/) {}
    virtual void showMonster(Monster /*monster*/, bool /*visible*/) {}

    // Boxes: the game waits, suspended, until the front end calls back with
    // the player's answer. It may call back at once or any time later, from
    // its own event loop; a second call is ignored.
    virtual void message(std::string_view text, std::function<void()> closed) = 0;
    // The text typed, or empty on cancel.
    virtual void input(std::string_view prompt, std::function<void(std::string)> answered) = 0;

    virtual void backToTitle() = 0;
    virtual void endProgram() = 0;
};
