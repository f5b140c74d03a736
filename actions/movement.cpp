#include "state/Game.h"

void Game::Command1_Click() {
    exclusive([this] {
        if (at(2, 2, 1)) {
            // The front door slams behind the hero at every try, not just the first.
            sound_.play("/zvuk/vrata.wav", SoundMode::Wait);
            prikaziStrah();
            view_.message("Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!");
            sound_.play("/zvuk/poz.wav", SoundMode::Wait);
            muzika();
        }
        if (s_.sever == 1) ++s_.y;
        osvezi();
    });
}

void Game::Command2_Click() {
    exclusive([this] {
        if (ghostBars()) return;
        if (s_.zapad == 1) --s_.x;
        osvezi();
    });
}

void Game::Command3_Click() {
    exclusive([this] {
        if (s_.jug != 1) return;
        --s_.y;
        osvezi();
    });
}

void Game::Command4_Click() {
    exclusive([this] {
        if (ghostBars()) return;
        if (s_.istok == 1) ++s_.x;
        osvezi();
    });
}

void Game::Command5_Click() {
    exclusive([this] {
        if (at(2, 3, 0) && s_.konopac.uzet) view_.message("Hitro kao machka si se uspuzao uz konpac");
        if (s_.gore != 1) return;
        ++s_.spr;
        osvezi();
    });
}

void Game::Command6_Click() {
    // No test of dole: the refresh enables the button only where it is open.
    exclusive([this] {
        if (at(2, 3, 1)) {
            if (!s_.konopac.uzet) {
                view_.message("Stepenishte je oshteceno i ne moze se njime sici do dole");
                osvezi();
                return;
            }
            view_.message("Oprezno iz uz puno napora si se spustio konopcem na dole...");
            if (!s_.svecnjak.upaljen) {
                view_.message("Isuvishe je mrachno tamo dole...bojim se!");
                view_.message("Vratio si se gore.");
                osvezi();
                return;
            }
        }
        --s_.spr;
        osvezi();
    });
}

void Game::Command10_Click() {
    exclusive([this] {
        sound_.play("/klavir.wav", SoundMode::Once);
        view_.backToTitle();
    });
}

bool Game::ghostBars() {
    if (s_.monahSmiren != 0 || !at(2, 4, 1)) return false;
    // The ghost only speaks: the hero, the screen and the portrait stay as they are.
    view_.message("Duh te nekako ne pushta da prodjesh.Gleda te kao da ochekuje neshto.");
    return true;
}
