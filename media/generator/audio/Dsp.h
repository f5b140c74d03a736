#pragma once

// Small signal-processing kit for the game's sounds: mono float buffers at one
// rate, deterministic noise, filters, reverb and the WAV writer.

#include "Random.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline int samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

using media::Rng;
using media::Seeds;

Buffer whiteNoise(int length, std::uint64_t seed);

// RBJ biquad; set() may be called between samples to sweep it.
class Biquad {
public:
    void lowpass(double freq, double q);
    void highpass(double freq, double q);
    void bandpass(double freq, double q);  // 0 dB at the centre
    float operator()(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Runs b through f in place.
void filter(Buffer& b, Biquad f);

// Freeverb-style room: eight damped combs and four allpasses. size scales the
// delays (1 = a middling room), feedback sets the tail's length.
class Reverb {
public:
    Reverb(double size, double feedback, double damping);
    float operator()(float x);

private:
    struct Line {
        std::vector<float> data;
        std::size_t pos = 0;
        float store = 0;
    };
    std::vector<Line> combs_, allpasses_;
    double feedback_, damping_;
};

// Adds the room's reflections to b: dry + wet * reverb(b).
void reverberate(Buffer& b, Reverb room, float wet);
// The same for a loop: the reverb of the sound repeating forever, so that the
// tail at the end carries on into the start.
void reverberateLoop(Buffer& b, Reverb room, float wet);

// Discrete echoes, each quieter and duller than the one before.
void echo(Buffer& b, double delaySeconds, float feedback, double damping);

// Adds src into dst at the given sample, growing dst if needed.
void mixInto(Buffer& dst, const Buffer& src, int at, float gain = 1.0f);

double peak(const Buffer& b);
void scaleToPeak(Buffer& b, double target);
void removeDc(Buffer& b);
void fadeOut(Buffer& b, double seconds);
void fadeIn(Buffer& b, double seconds);

// Effects end in silence: a short fade, then 0.2 s of nothing, because the
// sound layer's output may drop the very end of a file.
void finishEffect(Buffer& b, double peakTarget);

// Writes 16-bit PCM mono WAV through libsndfile.
bool writeWav(const std::string& path, const Buffer& b);

}  // namespace audio
