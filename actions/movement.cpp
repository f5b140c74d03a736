/*
 * Direction buttons. Each handler runs inside press and moves the hero one cell along x, y or spr
 * when the matching flag of s_ is 1, then redraws with osvezi so the flags are worked out again
 * for the new cell. Command2 and Command4 first ask ghostBars, and going down from (2,3,1) needs
 * the rope and a lit candle.
 */
#include "state/Game.h"

void Game::Command1_Click() {
    press(&Game::Command1_Click, [this] {
        if (at(2, 2, 1)) {
            // The front door slams behind the hero at every try, not just the first.
            playSound("/zvuk/vrata.wav", SoundMode::Wait);
            prikaziStrah();
            showMessage("Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!");
            playSound("/zvuk/poz.wav", SoundMode::Wait);
            muzika();
        }
        if (s_.sever == 1) ++s_.y;
        osvezi();
    });
}

void Game::Command2_Click() {
    press(&Game::Command2_Click, [this] {
        // When the ghost bars the way, the handler returns before osvezi, so nothing is redrawn.
        if (ghostBars()) return;
        if (s_.zapad == 1) --s_.x;
        osvezi();
    });
}

void Game::Command3_Click() {
    press(&Game::Command3_Click, [this] {
        // A shut way returns with no refresh, whereas Command1 and Command2 redraw even when they
        // do not move.
        if (s_.jug != 1) return;
        --s_.y;
        osvezi();
    });
}

void Game::Command4_Click() {
    press(&Game::Command4_Click, [this] {
        if (ghostBars()) return;
        if (s_.istok == 1) ++s_.x;
        osvezi();
    });
}

void Game::Command5_Click() {
    press(&Game::Command5_Click, [this] {
        // The climbing message comes before the gore test, so it is shown even when the way up is
        // shut.
        if (at(2, 3, 0) && s_.konopac.uzet) showMessage("Hitro kao machka si se uspuzao uz konpac");
        if (s_.gore != 1) return;
        ++s_.spr;
        osvezi();
    });
}

void Game::Command6_Click() {
    // No test of dole: the refresh enables the button only where it is open.
    press(&Game::Command6_Click, [this] {
        if (at(2, 3, 1)) {
            if (!s_.konopac.uzet) {
                showMessage("Stepenishte je oshteceno i ne moze se njime sici do dole");
                osvezi();
                return;
            }
            showMessage("Oprezno iz uz puno napora si se spustio konopcem na dole...");
            // With the rope but with the candle unlit, the hero is told he went back up, and spr
            // stays as it was.
            if (!s_.svecnjak.upaljen) {
                showMessage("Isuvishe je mrachno tamo dole...bojim se!");
                showMessage("Vratio si se gore.");
                osvezi();
                return;
            }
        }
        --s_.spr;
        osvezi();
    });
}

void Game::Command10_Click() {
    press(&Game::Command10_Click, [this] {
        playSound("/klavir.wav", SoundMode::Once);
        view_.backToTitle();
    });
}

bool Game::ghostBars() {
    if (s_.monahSmiren != 0 || !at(2, 4, 1)) return false;
    // The ghost only speaks: the hero, the screen and the portrait stay as they are.
    showMessage("Duh te nekako ne pushta da prodjesh.Gleda te kao da ochekuje neshto.");
    return true;
}
