#pragma once

// A voice of harmonics shaped by formants: the throat behind the scream, the
// laugh, the vampire's roar, the wolf and the owl.

#include "Dsp.h"

#include <array>
#include <functional>

namespace audio {

struct Formant {
    double freq = 500, bandwidth = 100, gainDb = 0;
};

// What the throat does at one moment.
struct VoiceState {
    double f0 = 120;          // pitch, Hz
    double amp = 0;           // loudness of the voiced part
    double breath = 0;        // loudness of noise through the same formants
    double tilt = 1.0;        // harmonic n is weighted 1/n^tilt: higher is duller
    double sub = 0;           // period doubling: a growl's undertone
    double rough = 0;         // random flutter of loudness, for rasp
    double jitter = 0.00085;  // random wander of pitch, as a fraction
    double doubling = 0;      // every other period louder: undertones between all the harmonics
    double pulse = 0;         // depth of a fast beating of loudness: a scream's roughness
    double pulseHz = 70;
    double top = 9000;  // no harmonics above, Hz
    std::array<Formant, 5> formants{};
};

// Vowels of a grown man's voice; scale() moves them for other throats.
namespace vowel {
std::array<Formant, 5> a();
std::array<Formant, 5> o();
std::array<Formant, 5> u();
std::array<Formant, 5> scaled(std::array<Formant, 5> f, double factor);
std::array<Formant, 5> mix(const std::array<Formant, 5>& x, const std::array<Formant, 5>& y, double t);
}  // namespace vowel

// Renders `seconds` of voice; shape(t) says what the throat does at time t.
// Jitter of pitch and loudness comes from the seed.
Buffer voice(double seconds, const std::function<VoiceState(double t)>& shape, std::uint64_t seed);

// Smooth step from 0 to 1 between a and b.
double ramp(double t, double a, double b);

}  // namespace audio
