#include "Game.h"
#include "world/Pictures.h"

void Game::pressLookAround() { press(&Game::pressLookAround, &Game::refresh); }
void Game::clickPortrait() { press(&Game::clickPortrait, &Game::madFace); }

Task<> Game::madFace() {
    // Stays until the timer draws the portrait again.
    view_.loadPortrait(picture::madFace);
    co_return;
}
