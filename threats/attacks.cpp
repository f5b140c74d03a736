#include "state/Game.h"

void Game::prikaziStrah() {
    view_.loadPortrait("/resursi/strah.gif");
}

void Game::napadCharobnjaka() {
    const int r = random_.draw(10);
    view_.message("Zli charobnjak shalje munje na tebe!!!");
    if (s_.prsten.uzet) {
        view_.message("Magicni prsten upija svu charobnjakovu magiju");
    } else if (r == 1) {
        // The hit frightens and nothing more: no death, no loss of composure.
        view_.message("Munje zlog charobnjaka su te sprzile!");
    }
}

void Game::napadVampira() {
    view_.message("Vampir te napada!");
    if (s_.medaljon.uzet) {
        view_.message("Ugledavsi ogrlicu sa krstom vampir se sklonio...");
        return;
    }
    view_.message("Vampir te savladao i ubio...");
    endProgram();
}
