#include "state/Game.h"

void Game::Command12_Click() {
    exclusive([this] { osvezi(); });
}

void Game::Image2_Click() {
    // Stays until the timer draws the portrait again.
    exclusive([this] { view_.loadPortrait("/resursi/ludak.gif"); });
}
