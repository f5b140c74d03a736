#include "Music.h"

#include <algorithm>
#include <array>
#include <complex>

namespace audio {

void foldIntoLoop(Buffer& b, std::size_t length) {
    for (std::size_t i = length; i < b.size(); ++i) b[i % length] += b[i];
    b.resize(length);
}

namespace {

double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// How stiff the string is: thin treble strings stretch their partials far
// more than the long wound bass strings.
double inharmonicity(int midi) { return std::max(1.2e-4, 3.5e-4 * std::pow(2.0, (midi - 69) * 0.09)); }

// One piano note: stiff-string partials, two or three strings a few cents
// apart beating against each other, a hammer that brightens with force, upper
// partials dying first, the hammer's knock and a damper at release.
void pianoNote(Buffer& out, double start, int midi, double held, double velocity, Rng& rng) {
    const double f0 = midiToHz(midi);
    const double stiffness = inharmonicity(midi);
    const double sustain = std::clamp(7.0 * std::sqrt(220.0 / f0), 2.0, 14.0);
    const double release = 0.25;
    const double length = held + release * 4;
    const int first = samples(start);
    const int n = samples(length);
    const int heldSamples = samples(held);
    if (out.size() < static_cast<std::size_t>(first + n)) out.resize(static_cast<std::size_t>(first + n), 0.0f);

    const int strings = midi < 41 ? 1 : midi < 53 ? 2 : 3;
    std::array<double, 3> detune{};
    for (int s = 0; s < strings; ++s)
        detune[static_cast<std::size_t>(s)] = std::pow(2.0, (s - (strings - 1) / 2.0) * rng.range(0.6, 1.4) / 1200);
    // The felt's contact time: a harder blow is shorter and reaches higher partials.
    const double hammerTop = 700 + 3200 * velocity * velocity + 2 * f0;
    const double top = std::min(12000.0, 16 * hammerTop);
    for (int k = 1; k < 60; ++k) {
        const double fk = k * f0 * std::sqrt(1 + stiffness * k * k);
        if (fk > top) break;
        // Struck at an eighth of the string: the eighth partial is all but missing.
        const double strike = std::fabs(std::sin(kPi * k / 8.0)) + 0.04;
        const double felt = 1 / (1 + std::pow(fk / hammerTop, 2));
        const double amp = velocity * strike * felt / std::pow(k, 0.6);
        if (amp < 1e-4) continue;
        // Upper partials lose their energy to the bridge and the air much faster.
        const double tau = sustain / 6.9 / (1 + 0.2 * (k - 1) + 0.025 * (k - 1) * (k - 1));
        const double prompt = std::exp(-1 / (tau * 0.22 * kRate)), after = std::exp(-1 / (tau * kRate));
        const double damper = std::exp(-1 / (release * (1.0 + 2.0 / k) * kRate));
        for (int s = 0; s < strings; ++s) {
            const std::complex<double> step =
                std::polar(1.0, 2 * kPi * fk * detune[static_cast<std::size_t>(s)] / kRate);
            std::complex<double> rot = std::polar(1.0, rng.range(0, 2 * kPi));
            const double a = amp / strings;
            double e1 = 0.65, e2 = 0.35, damp = 1;
            const int attack = samples(0.002);
            for (int i = 0; i < n; ++i) {
                double env = (e1 + e2) * damp;
                if (i < attack) env *= static_cast<double>(i) / attack;
                if (i > heldSamples) {
                    if (env < 1e-5) break;
                    damp *= damper;
                }
                out[static_cast<std::size_t>(first + i)] += static_cast<float>(a * env * rot.imag());
                e1 *= prompt;
                e2 *= after;
                rot *= step;
                if ((i & 1023) == 1023) rot /= std::abs(rot);
            }
        }
    }
    // The hammer's knock: a thump of the soundboard and the click of felt on
    // steel, gone in a few hundredths of a second.
    Biquad board, click;
    board.lowpass(320, 0.9);
    click.bandpass(std::min(4 * f0 + 1200, 5000.0), 1.2);
    for (int i = 0; i < samples(0.08); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float noise = static_cast<float>(rng.bipolar());
        const double x =
            0.18 * std::exp(-t / 0.018) * board(noise) + 0.05 * velocity * std::exp(-t / 0.003) * click(noise);
        out[static_cast<std::size_t>(first + i)] += static_cast<float>(velocity * x * std::min(1.0, t / 0.0005));
    }
}

struct Bar {
    std::array<int, 3> chord;                    // root (in the bass), third, fifth
    std::vector<std::pair<int, double>> melody;  // note and beats
};

}  // namespace

Buffer pianoPiece() {
    const double beat = 60.0 / 62;
    // A minor, three beats to the bar; the last bar leads back to the first.
    const int A = 57, B = 59, C = 60, D = 62, E = 64, F = 65, G = 67, Gs = 68;
    const std::vector<Bar> bars = {
        {{A, C, E}, {{E + 12, 3}}},
        {{A, C, E}, {{D + 12, 1}, {C + 12, 1}, {B + 12, 1}}},
        {{F - 12, A, C}, {{C + 12, 2}, {A + 12, 1}}},
        {{F - 12, A, C}, {{A + 12, 2}, {C + 12, 1}}},
        {{D - 12, F, A}, {{F + 12, 3}}},
        {{D - 12, F, A}, {{E + 12, 1}, {D + 12, 1}, {C + 12, 1}}},
        {{E - 12, Gs - 12, B - 12}, {{B + 12, 2}, {Gs, 1}}},
        {{E - 12, Gs - 12, B - 12}, {{E, 1}, {Gs, 1}, {B + 12, 1}}},
        {{A, C, E}, {{C + 12, 2}, {B + 12, 1}}},
        {{A, C, E}, {{A + 12, 3}}},
        {{F - 12, A, C}, {{A + 12, 1}, {C + 12, 1}, {F + 12, 1}}},
        {{C - 12, E - 12, G - 12}, {{E + 12, 2}, {G + 12, 1}}},
        {{D - 12, F, A}, {{F + 12, 1}, {E + 12, 1}, {D + 12, 1}}},
        {{E - 12, Gs - 12, B - 12}, {{B + 12, 2}, {D + 12, 1}}},
        {{A, C, E}, {{C + 12, 2}, {B + 12, 1}}},
        {{E - 12, Gs - 12, D}, {{Gs, 1}, {B + 12, 1}, {D + 12, 1}}},
    };
    const double barLength = 3 * beat;
    const std::size_t loop = static_cast<std::size_t>(samples(bars.size() * barLength));

    Rng rng(Seeds("pianoPiece")("touch"));
    Buffer out(loop, 0.0f);
    for (std::size_t b = 0; b < bars.size(); ++b) {
        const Bar& bar = bars[b];
        const double t0 = static_cast<double>(b) * barLength;
        // Left hand: root, fifth, octave, third, octave, fifth in eighths,
        // held by the pedal to the end of the bar.
        const int root = bar.chord[0] - 12;
        const int pattern[] = {root,      root + 7, root + 12, bar.chord[1] + (bar.chord[1] < root + 12 ? 12 : 0),
                               root + 12, root + 7};
        for (int i = 0; i < 6; ++i) {
            const double t = t0 + i * beat / 2 + rng.range(0, 0.012);
            const double v = (i == 0 ? 0.5 : 0.32) + rng.range(-0.03, 0.03);
            pianoNote(out, t, pattern[i], barLength - i * beat / 2 + 0.05, v, rng);
        }
        double m = t0;
        for (const auto& [note, beats] : bar.melody) {
            const double v = 0.62 + rng.range(-0.05, 0.05);
            pianoNote(out, m + rng.range(0.005, 0.02), note, beats * beat + 0.08, v, rng);
            m += beats * beat;
        }
    }
    foldIntoLoop(out, loop);
    reverberateLoop(out, Reverb(1.15, 0.86, 0.3), 0.35f);
    scaleToPeak(out, 0.7);
    return out;
}

Buffer ambientLoop() {
    const double seconds = 40;
    const std::size_t loop = static_cast<std::size_t>(samples(seconds));
    // Every slow change is a whole number of turns per loop, so the wrap is seamless.
    auto lfo = [&](double t, int turns, double phase) { return std::sin(2 * kPi * turns * t / seconds + phase); };
    auto tone = [&](double hz) { return std::round(hz * seconds) / seconds; };

    const Buffer noise = whiteNoise(static_cast<int>(loop), Seeds("ambientLoop")("noise"));
    Buffer wind(loop), whistle(loop), rumble(loop);
    {
        Biquad band, band2, dark, high, high2, low;
        // Two turns: the first settles the filters, the second is kept.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < loop; ++i) {
                const double t = static_cast<double>(i) / kRate;
                if ((i & 31) == 0) {
                    const double sweep = 0.5 + 0.3 * lfo(t, 3, 0.4) + 0.2 * lfo(t, 7, 1.3);
                    band.bandpass(220 + 650 * sweep, 1.6);
                    band2.bandpass(220 + 650 * sweep, 1.2);
                    dark.lowpass(1200, 0.7);
                    const double whistleAt = 900 + 700 * (0.5 + 0.5 * lfo(t, 4, 2.1));
                    high.bandpass(whistleAt, 9);
                    high2.bandpass(whistleAt, 4);
                    low.lowpass(90, 0.7);
                }
                const double gust = 0.55 + 0.3 * lfo(t, 2, 0.0) + 0.15 * lfo(t, 5, 0.9);
                const double howl = std::max(0.0, lfo(t, 3, 2.5)) * std::max(0.0, lfo(t, 5, 0.2));
                const float w = dark(band2(band(noise[i]))) * static_cast<float>(gust * gust);
                const float h = high2(high(noise[(i + loop / 2) % loop])) * static_cast<float>(howl);
                const float r = low(noise[(i + loop / 3) % loop]);
                if (pass == 1) {
                    wind[i] = w;
                    whistle[i] = h;
                    rumble[i] = r;
                }
            }
        }
    }

    Buffer drone(loop, 0.0f);
    const double roots[] = {tone(55.0), tone(55.0 * 1.003), tone(82.4), tone(110.0 * 0.998)};
    const double levels[] = {1.0, 0.8, 0.45, 0.35};
    for (int r = 0; r < 4; ++r)
        for (int k = 1; k * roots[r] < 500; ++k) {
            const double f = roots[r] * k;  // whole turns per loop too
            for (std::size_t i = 0; i < loop; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const double swell = 0.6 + 0.4 * lfo(t, 1 + r, r * 1.7);
                drone[i] += static_cast<float>(levels[r] * swell / (k * k * 0.7 + 0.3) * std::sin(2 * kPi * f * t));
            }
        }

    // The bell: partials of a cast bell, struck far away.
    Buffer bell(loop, 0.0f);
    const double strikes[] = {7.0, 11.5, 16.0, 31.0};
    const double ratios[] = {0.5, 1.0, 1.19, 1.5, 2.0, 2.52, 2.66, 3.01, 4.1};
    const double decays[] = {9.0, 6.0, 4.5, 3.5, 3.0, 1.8, 1.6, 1.2, 0.8};
    const double weights[] = {0.6, 0.9, 0.7, 0.35, 0.8, 0.3, 0.25, 0.2, 0.12};
    for (double strike : strikes) {
        Buffer one(static_cast<std::size_t>(samples(14)), 0.0f);
        for (int p = 0; p < 9; ++p) {
            const double f = 196.0 * ratios[p];
            for (std::size_t i = 0; i < one.size(); ++i) {
                const double t = static_cast<double>(i) / kRate;
                one[i] += static_cast<float>(weights[p] * std::exp(-t / decays[p] * 1.5) * std::sin(2 * kPi * f * t) *
                                             std::min(1.0, t / 0.003));
            }
        }
        Biquad far;
        far.lowpass(1400, 0.7);
        filter(one, far);
        mixInto(bell, one, samples(strike));
    }
    foldIntoLoop(bell, loop);
    reverberateLoop(bell, Reverb(1.6, 0.9, 0.45), 1.6f);

    Buffer out(loop);
    for (std::size_t i = 0; i < loop; ++i)
        out[i] = 0.9f * wind[i] + 0.12f * whistle[i] + 0.6f * rumble[i] + 0.05f * drone[i] + 0.15f * bell[i];
    reverberateLoop(out, Reverb(1.4, 0.85, 0.5), 0.3f);
    scaleToPeak(out, 0.6);
    return out;
}

}  // namespace audio
