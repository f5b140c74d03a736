#include "Game.h"

Task<> Game::madFace() {
    // Stays until the timer draws the portrait again.
    screen_.loadPortrait("/resursi/ludak.gif");
    screen_.happened(Event::MadFace);
    co_return;
}
