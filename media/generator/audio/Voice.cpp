#include "Voice.h"

#include <algorithm>

namespace audio {

namespace vowel {
std::array<Formant, 5> a() {
    return {{{730, 90, 0}, {1090, 110, -4}, {2440, 170, -14}, {3400, 250, -20}, {4500, 300, -26}}};
}
std::array<Formant, 5> o() {
    return {{{570, 80, 0}, {840, 100, -6}, {2410, 170, -20}, {3400, 250, -26}, {4500, 300, -30}}};
}
std::array<Formant, 5> u() {
    return {{{300, 60, 0}, {870, 100, -14}, {2240, 170, -30}, {3400, 250, -36}, {4500, 300, -40}}};
}

std::array<Formant, 5> scaled(std::array<Formant, 5> f, double factor) {
    for (Formant& x : f) {
        x.freq *= factor;
        x.bandwidth *= factor;
    }
    return f;
}

std::array<Formant, 5> mix(const std::array<Formant, 5>& x, const std::array<Formant, 5>& y, double t) {
    std::array<Formant, 5> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].freq = x[i].freq + (y[i].freq - x[i].freq) * t;
        out[i].bandwidth = x[i].bandwidth + (y[i].bandwidth - x[i].bandwidth) * t;
        out[i].gainDb = x[i].gainDb + (y[i].gainDb - x[i].gainDb) * t;
    }
    return out;
}
}  // namespace vowel

double ramp(double t, double a, double b) {
    if (t <= a) return 0;
    if (t >= b) return 1;
    const double x = (t - a) / (b - a);
    return x * x * (3 - 2 * x);
}

namespace {

// The formants' resonance curve at frequency f (a sum of resonance peaks).
double envelope(const std::array<Formant, 5>& formants, double f) {
    double sum = 0;
    for (const Formant& k : formants) {
        const double d = (f - k.freq) / (k.bandwidth / 2);
        sum += std::pow(10.0, k.gainDb / 20) / (1 + d * d);
    }
    return sum;
}

constexpr int kBlock = 32;
constexpr int kMaxHarmonics = 400;
// The pitch's random walk below has a spread of about 1/14: scaled to one.
constexpr double kWalkScale = 14;

}  // namespace

Buffer voice(double seconds, const std::function<VoiceState(double t)>& shape, std::uint64_t seed) {
    const int n = samples(seconds);
    Buffer out(static_cast<std::size_t>(n), 0.0f);
    Rng rng(seed);
    std::vector<double> phase(kMaxHarmonics + 1, 0.0), gain(kMaxHarmonics + 1, 0.0), lastGain(kMaxHarmonics + 1, 0.0);
    double subPhase = 0, pulsePhase = 0;
    double jitter = 0, flutter = 0, lastDoubling = 0, lastPulse = 0;
    int lastHarmonics = 0;
    std::array<Biquad, 5> breathFilters;
    std::array<double, 5> breathGain{}, lastBreathGain{};
    // Breath is air rushing through the mouth: nothing below the throat's
    // resonances and little of the hiss above 7 kHz that white noise would bring.
    Biquad airLow, airHigh1, airHigh2;
    airLow.highpass(250, 0.707);
    airHigh1.lowpass(6500, 0.6);
    airHigh2.lowpass(7000, 0.9);

    for (int start = 0; start < n; start += kBlock) {
        const double t = static_cast<double>(start) / kRate;
        const VoiceState v = shape(t);
        // Slow random walks: a living pitch and a rasping loudness.
        jitter = 0.97 * jitter + 0.03 * rng.bipolar();
        flutter = 0.6 * flutter + 0.4 * rng.bipolar();
        const double f0 = v.f0 * (1 + v.jitter * kWalkScale * jitter);
        const double loud = v.amp * std::max(0.0, 1 + v.rough * flutter);
        const int harmonics = std::min(kMaxHarmonics, static_cast<int>(v.top / f0));
        for (int h = 1; h <= kMaxHarmonics; ++h) {
            lastGain[h] = gain[h];
            gain[h] = h <= harmonics ? loud * envelope(v.formants, h * f0) / std::pow(h, v.tilt) : 0.0;
        }
        // The undertone's partials lie between the harmonics, at odd halves of f0.
        const double subGain = loud * v.sub * envelope(v.formants, 1.5 * f0);
        for (std::size_t k = 0; k < 5; ++k) {
            breathFilters[k].bandpass(v.formants[k].freq, v.formants[k].freq / v.formants[k].bandwidth);
            lastBreathGain[k] = breathGain[k];
            breathGain[k] = v.breath * std::pow(10.0, v.formants[k].gainDb / 20);
        }
        // The beating never keeps a steady rate in a torn throat.
        const double pulseStep = 2 * kPi * v.pulseHz * (1 + 0.25 * flutter) / kRate;

        const int end = std::min(n, start + kBlock);
        for (int i = start; i < end; ++i) {
            const double blend = static_cast<double>(i - start) / kBlock;
            double s = 0;
            // Harmonics leaving the top as the pitch rises fade over the block.
            const int top = std::max(harmonics, lastHarmonics);
            for (int h = 1; h <= top; ++h) {
                phase[h] += 2 * kPi * h * f0 / kRate;
                if (phase[h] > 2 * kPi) phase[h] -= 2 * kPi;
                s += (lastGain[h] + (gain[h] - lastGain[h]) * blend) * std::sin(phase[h]);
            }
            subPhase += kPi * f0 / kRate;
            if (subPhase > 2 * kPi) subPhase -= 2 * kPi;
            // Loudness swinging at half the pitch puts partials at every odd half of f0.
            s *= 1 + (lastDoubling + (v.doubling - lastDoubling) * blend) * std::sin(subPhase);
            pulsePhase += pulseStep;
            if (pulsePhase > 2 * kPi) pulsePhase -= 2 * kPi;
            s *= 1 - (lastPulse + (v.pulse - lastPulse) * blend) * 0.5 * (1 + std::sin(pulsePhase));
            s += subGain * std::sin(subPhase) * (1 + std::sin(2 * subPhase)) * 0.5;
            const float noise = airHigh2(airHigh1(airLow(static_cast<float>(rng.bipolar()))));
            for (std::size_t k = 0; k < 5; ++k)
                s += (lastBreathGain[k] + (breathGain[k] - lastBreathGain[k]) * blend) * breathFilters[k](noise);
            out[static_cast<std::size_t>(i)] = static_cast<float>(s);
        }
        lastHarmonics = harmonics;
        lastDoubling = v.doubling;
        lastPulse = v.pulse;
    }
    return out;
}

}  // namespace audio
