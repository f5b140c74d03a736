#include "Title.h"

#include <algorithm>

namespace title {

void load(GameState& s, Sound& sound) {
    s.composure = 5;
    sound.play("/klavir.wav", SoundMode::Loop);
}

void setComposure(GameState& s, Game& game, int difficulty) {
    // A slider cannot leave its range; a typed number is held to it here too.
    const int composure = 20 - std::clamp(difficulty, kEasiest, kHardest);
    game.setComposureMaximum(composure);
    s.composure = composure;
}

void leave(Sound& sound) { sound.play("/nista.wav", SoundMode::Once); }

}  // namespace title
