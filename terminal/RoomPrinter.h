#pragma once

#include "Terminal.h"
#include "state/Screen.h"

#include <optional>
#include <string>
#include <vector>

// The game screen as text: the room's title and description, what its
// picture shows when the picture is new, who stands there, the exits in
// words, the composure as a number and a bar, and the backpack when it
// changed. Pictures are not drawn.
class RoomPrinter {
public:
    explicit RoomPrinter(Terminal& terminal) : terminal_(terminal) {}

    // A new game: nothing of the last one counts as shown.
    void newGame() {
        backpackShown_.reset();
        pictureShown_.clear();
    }

    void showRoom(const Screen& screen);
    void showBackpack(const Screen& screen, bool evenIfUnchanged);

private:
    Terminal& terminal_;
    std::optional<std::vector<std::string>> backpackShown_;
    std::string pictureShown_;
};
