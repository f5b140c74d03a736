#include "Game.h"
#include "world/Pictures.h"

void Game::tick() {
    UntilRest untilRest(*this);
    if (ended_) return;
    if (handlers_.busy()) {
        // While the player reads a box the hero's face still moves, but a
        // scare would pile onto the box and its refresh into the running one.
        // A tick during a waited sound is dropped whole: held back, it would
        // pile a second scare onto the first.
        if (handlers_.boxOpen()) drawPortrait();
        return;
    }
    handlers_.start(ambientTick());
}

std::optional<int> Game::timeIs(long long nowMs) {
    // Not even a rest: a front end may tell it from inside changed().
    if (clock_ == Clock::EachPress) return std::nullopt;
    UntilRest untilRest(*this);
    if (nextTickMs_ < 0) nextTickMs_ = nowMs + kTickMs;
    if (nowMs >= nextTickMs_) {
        nextTickMs_ += kTickMs * ((nowMs - nextTickMs_) / kTickMs + 1);
        tick();
    }
    return static_cast<int>(nextTickMs_ - nowMs);
}

Task<> Game::ambientTick() {
    const int scare = drawPortrait();
    if (scare == 0) co_return;

    showFear();
    co_await waitForSound(sound::scares[static_cast<std::size_t>(scare - 1)]);
    --s_.composure;  // no floor: composure goes on falling below zero
    co_await refresh();
    if (ended_) co_return;  // the vampire's kill in the crypt
    music();
}

int Game::drawPortrait() {
    // The frame has a field of its own: in dole it would share the down exit.
    screen_.loadPortrait(picture::portraitFrame(random_.draw(picture::kPortraitFrames)));

    // Both draws happen at every tick, scare or not.
    const int sound = random_.draw(5);
    const int roll = random_.draw(20);
    return roll == 1 ? sound : 0;
}
