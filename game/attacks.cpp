/*
 * Shows fear and runs the monster attacks, each a coroutine that awaits its message boxes in turn.
 */
#include "Game.h"
#include "world/Pictures.h"

void Game::showFear() {
    screen_.loadPortrait(picture::scare);
    screen_.happened(Event::Scare);
}

Task<> Game::wizardAttack() {
    // The draw is taken before any box, even when the ring protects.
    const int r = random_.draw(10);
    co_await showMessage(text::tr("Zli charobnjak shalje munje na tebe!!!"));
    if (s_.ring.carried) {
        co_await showMessage(text::tr("Magicni prsten upija svu charobnjakovu magiju"));
    } else if (r == 1) {
        // The hit frightens and nothing more: no death, no loss of composure.
        co_await showMessage(text::tr("Munje zlog charobnjaka su te sprzile!"));
    }
}

Task<> Game::vampireAttack() {
    co_await showMessage(text::tr("Vampir te napada!"));
    // The medallion ends the attack before the killing box.
    if (s_.medallion.carried) {
        co_await showMessage(text::tr("Ugledavsi ogrlicu sa krstom vampir se sklonio..."));
        co_return;
    }
    co_await showMessage(text::tr("Vampir te savladao i ubio..."));
    // die runs only after the last box is answered.
    die();
}
