#include "Game.h"

void Game::Command12_Click() { press(&Game::Command12_Click, &Game::refresh); }
void Game::Image2_Click() { press(&Game::Image2_Click, &Game::madFace); }

Task<> Game::madFace() {
    // Stays until the timer draws the portrait again.
    view_.loadPortrait("/resursi/ludak.gif");
    co_return;
}
