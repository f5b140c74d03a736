/*
 * Fills, shapes and writes mono float buffers at kRate. Biquad and Reverb carry state from sample
 * to sample, so the helpers that run them take them by value: each run starts from the state
 * passed in, and the caller's object is left untouched. Processing changes the caller's buffer in
 * place, and mixInto layers parts by growing the target. finishEffect applies the closing steps in
 * a fixed order before writeWav turns the floats into 16-bit samples.
 */
#include "Dsp.h"

#include <sndfile.h>

#include <algorithm>

namespace audio {

// The same seed always yields the same samples, each in [-1, 1).
Buffer whiteNoise(int length, std::uint64_t seed) {
    Rng rng(seed);
    Buffer b(static_cast<std::size_t>(length));
    for (float& x : b) x = static_cast<float>(rng.bipolar());
    return b;
}

// Dividing by a0 lets operator() use a0 = 1 with no division per sample. z1_ and z2_ are not
// touched, so a sweep changes coefficients without resetting the filter.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::lowpass(double freq, double q) {
    // w is the centre angle per sample: 1000 Hz gives 2π·1000/44100 ≈ 0.1425 rad. A q of 0.707
    // gives a flat passband.
    const double w = 2 * kPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highpass(double freq, double q) {
    const double w = 2 * kPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandpass(double freq, double q) {
    const double w = 2 * kPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void filter(Buffer& b, Biquad f) {
    for (float& x : b) x = f(x);
}

Reverb::Reverb(double size, double feedback, double damping) : feedback_(feedback), damping_(damping) {
    // Lengths in samples at size 1. The +1 keeps every line at least one sample long; size 1.5
    // turns 1116 into 1675.
    static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allpasses[] = {556, 441, 341, 225};
    for (int d : combs) combs_.push_back({std::vector<float>(static_cast<std::size_t>(d * size) + 1), 0, 0});
    for (int d : allpasses) allpasses_.push_back({std::vector<float>(static_cast<std::size_t>(d * size) + 1), 0, 0});
}

float Reverb::operator()(float x) {
    // The small fixed input gain offsets the sum of eight combs, each building on its own
    // feedback.
    const float in = x * 0.015f;
    float out = 0;
    for (Line& c : combs_) {
        const float y = c.data[c.pos];
        // store is a one-pole lowpass on the fed-back signal: damping 0 leaves it bright, and
        // higher values dull each pass so that high tones die first.
        c.store = static_cast<float>(y * (1 - damping_) + c.store * damping_);
        c.data[c.pos] = in + static_cast<float>(c.store * feedback_);
        if (++c.pos == c.data.size()) c.pos = 0;
        out += y;
    }
    for (Line& a : allpasses_) {
        const float y = a.data[a.pos];
        // Four allpasses in series with gain 0.5 smear the comb echoes without changing the
        // overall level much.
        a.data[a.pos] = out + y * 0.5f;
        out = y - out;
        if (++a.pos == a.data.size()) a.pos = 0;
    }
    return out;
}

void reverberate(Buffer& b, Reverb room, float wet) {
    for (float& x : b) x += wet * room(x);
}

void reverberateLoop(Buffer& b, Reverb room, float wet) {
    // Two turns through the loop: the first fills the room, the second is kept.
    for (float x : b) room(x);
    for (float& x : b) x += wet * room(x);
}

void echo(Buffer& b, double delaySeconds, float feedback, double damping) {
    // The delay in samples, e.g. 0.21 s gives 9261.
    const std::size_t d = static_cast<std::size_t>(samples(delaySeconds));
    std::vector<float> line(d, 0.0f);
    std::size_t pos = 0;
    float store = 0;
    for (float& x : b) {
        const float delayed = line[pos];
        store = static_cast<float>(delayed * (1 - damping) + store * damping);
        line[pos] = x + store * feedback;
        if (++pos == d) pos = 0;
        // Only the damped, fed-back copy is added, so the first echo arrives d samples later at
        // feedback times the level.
        x += store * feedback;
    }
}

void mixInto(Buffer& dst, const Buffer& src, int at, float gain) {
    // A negative offset is clamped to 0. dst grows with zeros: size 100 with src of 50 at 80
    // becomes 130.
    const std::size_t start = static_cast<std::size_t>(std::max(at, 0));
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

double peak(const Buffer& b) {
    double p = 0;
    for (float x : b) p = std::max(p, static_cast<double>(std::fabs(x)));
    return p;
}

void scaleToPeak(Buffer& b, double target) {
    const double p = peak(b);
    // A silent buffer is left as it is instead of dividing by zero.
    if (p <= 0) return;
    const float g = static_cast<float>(target / p);
    for (float& x : b) x *= g;
}

void removeDc(Buffer& b) {
    // A gentle high-pass at 20 Hz: nothing a speaker plays, only offset.
    Biquad hp;
    hp.highpass(20, 0.707);
    filter(b, hp);
}

void fadeOut(Buffer& b, double seconds) {
    // n is capped at the buffer size. The gain follows a half cosine from 1 at the fade's start
    // towards 0: 0.3 s covers the last 13230 samples.
    const std::size_t n = std::min(b.size(), static_cast<std::size_t>(samples(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        b[b.size() - n + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * t));
    }
}

void fadeIn(Buffer& b, double seconds) {
    const std::size_t n = std::min(b.size(), static_cast<std::size_t>(samples(seconds)));
    for (std::size_t i = 0; i < n; ++i)
        b[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(n)));
}

void finishEffect(Buffer& b, double peakTarget) {
    // DC goes first and the peak scaling comes after the fades, since both change the peak. The
    // padding comes last so the scaling never sees it.
    removeDc(b);
    fadeIn(b, 0.002);
    fadeOut(b, 0.3);
    scaleToPeak(b, peakTarget);
    b.resize(b.size() + static_cast<std::size_t>(samples(0.2)), 0.0f);
}

bool writeWav(const std::string& path, const Buffer& b) {
    std::vector<short> pcm(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        pcm[i] = static_cast<short>(std::clamp(std::lround(b[i] * 32767.0), -32767L, 32767L));
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    const sf_count_t written = sf_writef_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    // True only when every frame was written and the close succeeded.
    return sf_close(f) == 0 && written == static_cast<sf_count_t>(pcm.size());
}

}  // namespace audio
