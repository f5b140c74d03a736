#pragma once

#include "Dsp.h"

namespace audio {

// The title music: a slow piano piece in A minor. One period of a loop: the
// notes still ringing at the end sound again at the start.
Buffer pianoPiece();

// The background: wind, a low drone and a far bell. One period of a loop.
Buffer ambientLoop();

// Folds everything past `length` back onto the start, so that the sound
// repeated forever is what one period holds.
void foldIntoLoop(Buffer& b, std::size_t length);

}  // namespace audio
