#include "Game.h"
#include "world/Places.h"

Task<> Game::north() {
    if (at(place::courtyard)) {
        // The front door slams behind the hero at every try, not just the first.
        co_await waitForSound(sound::doorCreaks);
        showFear();
        co_await showMessage(text::tr("Velika vrata zashkripashe i uz gromoglasni zvuk se zalupishe iza tebe!"));
        co_await waitForSound(sound::doorSlams);
        music();
    }
    if (s_.north == 1) ++s_.y;
    co_await refresh();
}

Task<> Game::west() {
    // Awaited apart from the test: g++ 12 miscompiles a co_await in an if.
    const bool barred = co_await ghostBars();
    if (barred) co_return;
    if (s_.west == 1) --s_.x;
    co_await refresh();
}

Task<> Game::south() {
    if (s_.south != 1) co_return;
    --s_.y;
    co_await refresh();
}

Task<> Game::east() {
    const bool barred = co_await ghostBars();
    if (barred) co_return;
    if (s_.east == 1) ++s_.x;
    co_await refresh();
}

Task<> Game::up() {
    if (at(place::cellar) && s_.rope.carried)
        co_await showMessage(text::tr("Hitro kao machka si se uspuzao uz konpac"));
    if (s_.up != 1) co_return;
    ++s_.floor;
    co_await refresh();
}

// No test of dole: the refresh enables the button only where it is open.
Task<> Game::down() {
    if (at(place::hall)) {
        if (!s_.rope.carried) {
            co_await showMessage(text::tr("Stepenishte je oshteceno i ne moze se njime sici do dole"));
            co_await refresh();
            co_return;
        }
        co_await showMessage(text::tr("Oprezno iz uz puno napora si se spustio konopcem na dole..."));
        if (!s_.candlestick.lit) {
            co_await showMessage(text::tr("Isuvishe je mrachno tamo dole...bojim se!"));
            co_await showMessage(text::tr("Vratio si se gore."));
            co_await refresh();
            co_return;
        }
    }
    --s_.floor;
    co_await refresh();
}

Task<> Game::leave() {
    playSound(sound::titleMusic, SoundMode::Once);
    quit_ = true;
    screen_.happened(Event::Quit);
    co_return;
}

Task<bool> Game::ghostBars() {
    if (s_.monkAtRest != 0 || !at(place::backyard)) co_return false;
    // The ghost only speaks: the hero, the screen and the portrait stay as they are.
    co_await showMessage(text::tr("Duh te nekako ne pushta da prodjesh.Gleda te kao da ochekuje neshto."));
    co_return true;
}
