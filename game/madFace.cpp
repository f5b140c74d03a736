#include "Game.h"
#include "world/Pictures.h"

Task<> Game::madFace() {
    // Stays until the timer draws the portrait again.
    screen_.loadPortrait(picture::madFace);
    screen_.happened(Event::MadFace);
    co_return;
}
