#include "state/Game.h"

void Game::Command12_Click() {
    exclusive([this] { osvezi(); });
}
