#include "Game.h"

void Game::pressLookAround() { press(&Game::pressLookAround, &Game::refresh); }
void Game::clickPortrait() { press(&Game::clickPortrait, &Game::madFace); }

Task<> Game::madFace() {
    // Stays until the timer draws the portrait again.
    view_.loadPortrait("/resursi/ludak.gif");
    co_return;
}
