#include "state/Game.h"

#include <string>

namespace {

// Indexed by the sound draw 1 to 5.
constexpr std::string_view kScareSounds[] = {
    "/zvuk/vrisak.wav", "/zvuk/Vampir.wav", "/zvuk/auu.wav", "/zvuk/sova.wav", "/zvuk/smeh1.wav",
};

}  // namespace

void Game::Timer1_Timer() {
    // A tick that falls while another handler waits on a box or a sound is
    // dropped: held back, it would pile a scare onto the end of a long read.
    exclusive([this] {
        // The frame has a field of its own: in dole it would share the down exit.
        portraitFrame_ = random_.draw(9);
        view_.loadPortrait("/resursi/lurak" + std::to_string(portraitFrame_) + ".gif");

        // Both draws happen at every tick, scare or not.
        const int sound = random_.draw(5);
        const int roll = random_.draw(20);
        if (roll != 1) return;

        prikaziStrah();
        sound_.play(kScareSounds[sound - 1], SoundMode::Wait);
        --s_.prisebnost;  // no floor: composure goes on falling below zero
        osvezi();
        if (ended_) return;  // the vampire's kill in the crypt
        muzika();
    });
}
