#include "Title.h"

#include <algorithm>

namespace title {

void StoryScroll::step() {
    if (top_ < -8600) top_ = 1000;
    top_ -= 100;
}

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

void Buttons::start() {
    if (busy()) return;
    next_ = 0;
    nextBox();
}

void Buttons::nextBox() {
    if (next_ == kStartMessages.size()) {
        next_ = 0;
        return front_.openGame();
    }
    const std::size_t shown = ++next_;
    front_.message(text::tr(kStartMessages[shown - 1]), [this, shown] {
        if (next_ == shown) nextBox();  // a second answer to one box moves nothing
    });
}

void Buttons::leave() {
    if (busy()) return;
    title::leave(sound_);
    front_.endProgram();
}

}  // namespace title
