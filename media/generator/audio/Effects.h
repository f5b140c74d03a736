#pragma once

#include "Dsp.h"

// The game's short sounds, each finished: under three seconds, ending in silence.
namespace audio {

Buffer creakingDoor();
Buffer doorSlam();
Buffer scream();
Buffer vampire();
Buffer wolfHowl();
Buffer owl();
Buffer evilLaugh();
Buffer wallCollapse();
// Calmer scares' stand-in for every sound that startles: soft, and no onset.
Buffer hush();
Buffer silence();

}  // namespace audio
