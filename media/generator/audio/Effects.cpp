#include "Effects.h"
#include "Voice.h"

#include <algorithm>

namespace audio {

namespace {

constexpr double kEffectPeak = 0.89;  // -1 dB: loud, never clipped

// Lets the sound ring out for `tail` seconds in a room, then finishes it.
Buffer inRoom(Buffer b, double tail, Reverb room, float wet) {
    b.resize(b.size() + static_cast<std::size_t>(samples(tail)), 0.0f);
    reverberate(b, room, wet);
    finishEffect(b, kEffectPeak);
    return b;
}

// A burst of noise through one filter, with an exponential decay.
Buffer burst(double seconds, double decay, Biquad shape, Rng& rng) {
    Buffer b(static_cast<std::size_t>(samples(seconds)));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[i] = shape(static_cast<float>(rng.bipolar() * std::exp(-t / decay)));
    }
    return b;
}

// A low knock: a sine falling in pitch as it dies.
Buffer thud(double seconds, double from, double to, double decay) {
    Buffer b(static_cast<std::size_t>(samples(seconds)));
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * (to + (from - to) * std::exp(-t / 0.04)) / kRate;
        b[i] = static_cast<float>(std::exp(-t / decay) * std::sin(phase) * std::min(1.0, t / 0.002));
    }
    return b;
}

Biquad bandpass(double f, double q) {
    Biquad b;
    b.bandpass(f, q);
    return b;
}

Biquad lowpass(double f, double q = 0.707) {
    Biquad b;
    b.lowpass(f, q);
    return b;
}

Biquad highpass(double f, double q = 0.707) {
    Biquad b;
    b.highpass(f, q);
    return b;
}

}  // namespace

Buffer creakingDoor() {
    // Stick and slip of a dry hinge: a train of ticks whose rate glides from
    // slow groaning clicks up into a squeal and down again, ringing the
    // hinge's metal and the door's wood.
    const double length = 1.95;
    Buffer ticks(static_cast<std::size_t>(samples(length)), 0.0f);
    Rng rng(0x7672617461ULL);
    auto rate = [](double t) {
        if (t < 0.35) return 14 + 30 * ramp(t, 0.0, 0.35);
        if (t < 0.9) return 44 + 160 * ramp(t, 0.35, 0.9);
        if (t < 1.35) return 204 + 110 * ramp(t, 0.9, 1.2) * (1 + 0.12 * std::sin(2 * kPi * 6.5 * t));
        if (t < 1.75) return 314 - 230 * ramp(t, 1.35, 1.75);
        return 84 - 60 * ramp(t, 1.75, 1.9);
    };
    auto level = [](double t) { return (0.35 + 0.65 * ramp(t, 0.0, 0.6)) * (1 - 0.6 * ramp(t, 1.6, 1.95)) * (1 + 0.25 * std::sin(2 * kPi * 3.1 * t)); };
    for (double t = 0.02; t < length - 0.05;) {
        ticks[static_cast<std::size_t>(samples(t))] += static_cast<float>(level(t) * rng.range(0.6, 1.0));
        t += 1 / rate(t) * (1 + 0.1 * rng.bipolar());
    }
    struct Mode {
        double freq, q, gain;
    };
    const Mode modes[] = {{310, 6, 1.0}, {620, 12, 0.8}, {1180, 22, 0.9}, {1890, 30, 0.6}, {2750, 35, 0.45}, {4100, 40, 0.3}};
    Buffer out(ticks.size(), 0.0f);
    for (const Mode& m : modes) {
        Buffer ring = ticks;
        filter(ring, bandpass(m.freq, m.q));
        mixInto(out, ring, 0, static_cast<float>(m.gain * std::sqrt(m.q)));
    }
    // Dry friction under the fast ticks; the slow ones stand alone.
    Buffer rub = whiteNoise(static_cast<int>(ticks.size()), 0x72756231ULL);
    filter(rub, bandpass(1700, 1.5));
    for (std::size_t i = 0; i < rub.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] += static_cast<float>(0.05 * level(t) * ramp(rate(t), 60, 220)) * rub[i];
    }
    return inRoom(std::move(out), 0.35, Reverb(0.9, 0.8, 0.4), 0.25f);
}

Buffer doorSlam() {
    // A heavy oak door: the low boom of the panel, the crack of wood on wood,
    // the latch's rattle, then the hall throwing it back.
    Rng rng(0x706f7aULL);
    Buffer out(static_cast<std::size_t>(samples(2.3)), 0.0f);
    const int hit = samples(0.02);
    mixInto(out, thud(0.8, 90, 46, 0.16), hit, 1.0f);
    mixInto(out, burst(0.5, 0.07, lowpass(320), rng), hit, 2.2f);
    mixInto(out, burst(0.12, 0.012, bandpass(1100, 0.8), rng), hit, 1.1f);
    mixInto(out, burst(0.4, 0.09, bandpass(185, 7), rng), hit, 2.0f);
    for (double at : {0.075, 0.092, 0.118, 0.15}) {
        Buffer click = burst(0.03, 0.003, bandpass(rng.range(2800, 3600), 9), rng);
        mixInto(out, click, hit + samples(at), static_cast<float>(rng.range(0.4, 0.7)));
    }
    echo(out, 0.21, 0.38f, 0.45);
    return inRoom(std::move(out), 0.0, Reverb(1.5, 0.84, 0.35), 0.9f);
}

Buffer scream() {
    // A woman's scream on an open "a": a fast climb to a shrill, shaking
    // pitch that breaks and falls as the breath runs out.
    auto formants = vowel::mix(vowel::scaled(vowel::a(), 1.3), vowel::scaled(vowel::o(), 1.3), 0.15);
    // A strained throat pushes its upper resonances up.
    formants[2].gainDb += 8;
    formants[3].gainDb += 8;
    Buffer out = voice(1.9, [&](double t) {
        VoiceState v;
        const double pitch = 640 + 470 * ramp(t, 0.0, 0.16) + 70 * ramp(t, 0.3, 1.2) - 420 * ramp(t, 1.35, 1.85);
        v.f0 = pitch * (1 + 0.03 * std::sin(2 * kPi * 6.4 * t) * ramp(t, 0.25, 0.6));
        v.amp = ramp(t, 0.0, 0.06) * (1 - ramp(t, 1.45, 1.88)) * (0.8 + 0.2 * ramp(t, 0.1, 0.4));
        v.breath = 2.5 * ramp(t, 0.0, 0.04) * (1 - ramp(t, 1.6, 1.9));
        v.tilt = 0.35;
        v.rough = 0.6;
        v.sub = 0.35 * ramp(t, 0.2, 0.5);
        v.formants = formants;
        return v;
    }, 0x767269736bULL);
    return inRoom(std::move(out), 0.5, Reverb(1.0, 0.82, 0.35), 0.35f);
}

Buffer vampire() {
    // First the hiss through bared teeth, then the roar of a throat too big
    // for a man, torn and growling.
    Buffer out(static_cast<std::size_t>(samples(0.8)), 0.0f);
    {
        Buffer hiss = whiteNoise(samples(0.8), 0x68697373ULL);
        Biquad teeth = bandpass(4300, 1.4), cut = highpass(2100), soft = lowpass(9000);
        for (std::size_t i = 0; i < hiss.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double env = ramp(t, 0.0, 0.18) * (1 - ramp(t, 0.55, 0.78)) * (0.85 + 0.15 * std::sin(2 * kPi * 19 * t));
            hiss[i] = static_cast<float>(env) * soft(cut(teeth(hiss[i])));
        }
        mixInto(out, hiss, 0, 1.0f);
    }
    const auto throat = vowel::scaled(vowel::a(), 0.78);
    Buffer roar = voice(1.5, [&](double t) {
        VoiceState v;
        v.f0 = 72 + 46 * ramp(t, 0.0, 0.3) - 50 * ramp(t, 0.8, 1.5);
        v.amp = ramp(t, 0.0, 0.08) * (1 - ramp(t, 1.05, 1.5));
        v.breath = 2.5 * v.amp;
        v.tilt = 0.55;
        v.rough = 0.7;
        v.sub = 0.9;
        v.formants = vowel::mix(throat, vowel::scaled(vowel::o(), 0.78), ramp(t, 0.6, 1.4));
        return v;
    }, 0x726f6172ULL);
    scaleToPeak(roar, 1.0);
    const float drive = 3.0f;
    for (float& x : roar) x = std::tanh(drive * x) / std::tanh(drive);
    filter(roar, lowpass(5000));
    mixInto(out, roar, samples(0.55), 1.1f);
    return inRoom(std::move(out), 0.45, Reverb(1.3, 0.83, 0.4), 0.4f);
}

Buffer wolfHowl() {
    // A lone wolf: a clear "oo" that slides up, holds with a tremble and
    // sinks away, far off among trees.
    Buffer out = voice(2.05, [](double t) {
        VoiceState v;
        const double pitch = 350 + 340 * ramp(t, 0.05, 0.55) + 35 * ramp(t, 0.6, 1.3) - 300 * ramp(t, 1.3, 2.0);
        v.f0 = pitch * (1 + 0.01 * std::sin(2 * kPi * 5.2 * t) * ramp(t, 0.5, 0.8));
        v.amp = ramp(t, 0.0, 0.22) * (1 - ramp(t, 1.65, 2.05));
        v.breath = 0.05 * v.amp;
        v.tilt = 2.0;
        v.rough = 0.04;
        const double open = ramp(t, 0.1, 0.5) * (1 - ramp(t, 1.4, 1.95));
        v.formants = vowel::mix(vowel::scaled(vowel::u(), 1.5), vowel::scaled(vowel::o(), 1.3), open);
        return v;
    }, 0x617575ULL);
    filter(out, lowpass(3500));
    return inRoom(std::move(out), 0.45, Reverb(1.5, 0.85, 0.5), 0.5f);
}

Buffer owl() {
    // A tawny owl at night: one long hoot, a pause, then a short one and a
    // long quavering one.
    struct Hoot {
        double start, length, pitch, quaver;
    };
    const Hoot hoots[] = {{0.02, 0.45, 430, 0}, {0.85, 0.1, 445, 0}, {1.0, 0.78, 425, 1}};
    Buffer out = voice(1.8, [&](double t) {
        VoiceState v;
        v.tilt = 2.6;
        v.formants = vowel::scaled(vowel::u(), 1.3);
        for (const Hoot& h : hoots) {
            const double local = t - h.start;
            if (local < 0 || local > h.length) continue;
            v.f0 = h.pitch * (1 + 0.04 * ramp(local, 0.0, 0.08) - 0.07 * ramp(local, 0.1, h.length));
            const double shake = h.quaver * 0.45 * std::sin(2 * kPi * 11 * local) * ramp(local, 0.1, 0.25);
            v.amp = ramp(local, 0.0, 0.05) * (1 - ramp(local, h.length - 0.12, h.length)) * (1 + shake);
            v.breath = 0.12 * v.amp;
        }
        return v;
    }, 0x736f7661ULL);
    filter(out, lowpass(2500));
    return inRoom(std::move(out), 0.45, Reverb(1.4, 0.84, 0.55), 0.45f);
}

Buffer evilLaugh() {
    // "Mwa-ha-ha-ha-haaa": a deep man's voice, each "ha" lower than the last,
    // the last drawn out and rattling.
    struct Syllable {
        double start, length, pitchFrom, pitchTo, breathIn, loud;
    };
    const Syllable syllables[] = {
        {0.00, 0.40, 118, 150, 0.0, 0.9},  {0.46, 0.2, 165, 150, 0.05, 1.0}, {0.69, 0.2, 155, 140, 0.05, 0.95},
        {0.92, 0.2, 146, 132, 0.05, 0.9},  {1.15, 0.2, 138, 124, 0.05, 0.85}, {1.38, 0.78, 150, 92, 0.07, 1.0},
    };
    const auto ah = vowel::scaled(vowel::a(), 0.92);
    const auto closed = vowel::scaled(vowel::u(), 0.9);
    Buffer out = voice(2.2, [&](double t) {
        VoiceState v;
        v.tilt = 1.0;
        v.rough = 0.2;
        v.sub = 0.15;
        v.formants = ah;
        for (std::size_t i = 0; i < std::size(syllables); ++i) {
            const Syllable& s = syllables[i];
            const double local = t - s.start;
            if (local < 0 || local > s.length) continue;
            const double voiced = local - s.breathIn;
            v.f0 = s.pitchFrom + (s.pitchTo - s.pitchFrom) * ramp(local, 0, s.length);
            const bool last = i + 1 == std::size(syllables);
            if (last) {
                v.f0 *= 1 + 0.03 * std::sin(2 * kPi * 7 * local);
                v.rough = 0.45;
                v.sub = 0.4 * ramp(local, 0.2, 0.5);
            }
            // The first syllable opens from closed lips ("mwa").
            if (i == 0) v.formants = vowel::mix(closed, ah, ramp(local, 0.05, 0.16));
            v.amp = s.loud * ramp(voiced, 0.0, 0.025) * (1 - ramp(local, s.length - (last ? 0.35 : 0.06), s.length));
            // The "h" before each vowel: breath alone, easing into the voice.
            const double h = s.breathIn > 0 ? 1 - ramp(voiced, -0.01, 0.02) : 0.0;
            v.breath = s.loud * (0.25 + 1.35 * h) * ramp(local, 0.0, 0.015) * (1 - ramp(local, s.length - 0.05, s.length));
        }
        return v;
    }, 0x736d656831ULL);
    filter(out, lowpass(7500));
    return inRoom(std::move(out), 0.4, Reverb(1.2, 0.83, 0.4), 0.35f);
}

Buffer wallCollapse() {
    // The axe's last blow breaks the wall: a crack and a boom, then stones
    // tumbling over each other, fewer and smaller, a rumble under them.
    Rng rng(0x616861ULL);
    Buffer out(static_cast<std::size_t>(samples(2.1)), 0.0f);
    mixInto(out, burst(0.1, 0.012, highpass(700), rng), 0, 1.0f);
    mixInto(out, thud(0.9, 75, 40, 0.3), 0, 1.0f);
    mixInto(out, burst(0.8, 0.2, lowpass(220), rng), 0, 2.0f);
    {
        Buffer rumble = whiteNoise(samples(2.0), 0x72756d626c65ULL);
        Biquad low = lowpass(150);
        for (std::size_t i = 0; i < rumble.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            rumble[i] = low(rumble[i]) * static_cast<float>(ramp(t, 0.0, 0.15) * std::exp(-std::max(0.0, t - 0.15) / 0.55));
        }
        mixInto(out, rumble, 0, 2.5f);
    }
    for (double at : {0.3, 0.55, 0.86}) {
        mixInto(out, thud(0.4, 110, 65, 0.09), samples(at), 0.6f);
        mixInto(out, burst(0.25, 0.05, lowpass(600), rng), samples(at), 1.2f);
    }
    for (int i = 0; i < 140; ++i) {
        const double t = 0.04 + 1.75 * std::pow(rng.uniform(), 1.8);
        const double size = std::pow(rng.uniform(), 2.0) * (1 - 0.6 * t / 1.8);
        const double freq = 450 + 2800 * (1 - size) * rng.range(0.5, 1.0);
        Buffer stone = burst(0.12, 0.004 + 0.025 * size, bandpass(freq, rng.range(2, 6)), rng);
        mixInto(out, stone, samples(t), static_cast<float>(0.25 + 1.2 * size));
    }
    return inRoom(std::move(out), 0.2, Reverb(1.1, 0.82, 0.45), 0.4f);
}

Buffer silence() { return Buffer(static_cast<std::size_t>(samples(0.2)), 0.0f); }

}  // namespace audio
