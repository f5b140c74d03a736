#include "state/Game.h"

void Game::Command12_Click() {
    press(&Game::Command12_Click, [this] { osvezi(); });
}

void Game::Image2_Click() {
    // Stays until the timer draws the portrait again.
    press(&Game::Image2_Click, [this] { view_.loadPortrait("/resursi/ludak.gif"); });
}
