/*
 * The game's threats: the fright portrait, the wizard's lightning that the taken ring absorbs, and
 * the vampire, which the taken medallion drives off and which otherwise kills and ends the
 * program.
 */
#include "state/Game.h"

void Game::prikaziStrah() {
    view_.loadPortrait("/resursi/strah.gif");
}

void Game::napadCharobnjaka() {
    // Drawn before the ring is checked, so every attack takes one draw from the random source,
    // even when the ring makes it moot.
    const int r = random_.draw(10);
    showMessage("Zli charobnjak shalje munje na tebe!!!");
    if (s_.prsten.uzet) {
        showMessage("Magicni prsten upija svu charobnjakovu magiju");
    } else if (r == 1) {
        // The hit frightens and nothing more: no death, no loss of composure.
        showMessage("Munje zlog charobnjaka su te sprzile!");
    }
}

void Game::napadVampira() {
    showMessage("Vampir te napada!");
    if (s_.medaljon.uzet) {
        showMessage("Ugledavsi ogrlicu sa krstom vampir se sklonio...");
        return;
    }
    showMessage("Vampir te savladao i ubio...");
    endProgram();
}
