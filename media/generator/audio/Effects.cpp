#include "Effects.h"
#include "Voice.h"

#include <algorithm>

namespace audio {

namespace {

constexpr double kEffectPeak = 0.89;  // -1 dB: loud, never clipped
constexpr double kHushPeak = 0.3;     // some 9 dB under the scares it stands for

// Lets the sound ring out for `tail` seconds in a room, then finishes it.
Buffer inRoom(Buffer b, double tail, Reverb room, float wet, double peakTarget = kEffectPeak) {
    b.resize(b.size() + static_cast<std::size_t>(samples(tail)), 0.0f);
    reverberate(b, room, wet);
    finishEffect(b, peakTarget);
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
    const Seeds seed("creakingDoor");
    // Stick and slip of a dry hinge: a train of ticks whose rate glides from
    // slow groaning clicks up into a squeal and down again, ringing the
    // hinge's metal and the door's wood.
    const double length = 1.95;
    Buffer ticks(static_cast<std::size_t>(samples(length)), 0.0f);
    Rng rng(seed("ticks"));
    auto rate = [](double t) {
        if (t < 0.35) return 14 + 30 * ramp(t, 0.0, 0.35);
        if (t < 0.9) return 44 + 160 * ramp(t, 0.35, 0.9);
        if (t < 1.35) return 204 + 110 * ramp(t, 0.9, 1.2) * (1 + 0.12 * std::sin(2 * kPi * 6.5 * t));
        if (t < 1.75) return 314 - 230 * ramp(t, 1.35, 1.75);
        return 84 - 60 * ramp(t, 1.75, 1.9);
    };
    auto level = [](double t) {
        return (0.35 + 0.65 * ramp(t, 0.0, 0.6)) * (1 - 0.6 * ramp(t, 1.6, 1.95)) *
               (1 + 0.25 * std::sin(2 * kPi * 3.1 * t));
    };
    for (double t = 0.02; t < length - 0.05;) {
        ticks[static_cast<std::size_t>(samples(t))] += static_cast<float>(level(t) * rng.range(0.6, 1.0));
        t += 1 / rate(t) * (1 + 0.1 * rng.bipolar());
    }
    struct Mode {
        double freq, q, gain;
    };
    const Mode modes[] = {{310, 6, 1.0},   {620, 12, 0.8},   {1180, 22, 0.9},
                          {1890, 30, 0.6}, {2750, 35, 0.45}, {4100, 40, 0.3}};
    Buffer out(ticks.size(), 0.0f);
    for (const Mode& m : modes) {
        Buffer ring = ticks;
        filter(ring, bandpass(m.freq, m.q));
        mixInto(out, ring, 0, static_cast<float>(m.gain * std::sqrt(m.q)));
    }
    // Dry friction under the fast ticks; the slow ones stand alone.
    Buffer rub = whiteNoise(static_cast<int>(ticks.size()), seed("rub"));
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
    Rng rng(Seeds("doorSlam")("bursts"));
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
    // A woman's terrified scream on an open "a": a sudden harsh onset, a climb
    // of most of an octave to a shrill, shaking peak near 1.2 kHz, then the
    // voice cracks, falls and tears as the breath runs out.
    const auto open = vowel::scaled(vowel::a(), 1.35);                                 // her "a", the jaw dropped
    const auto wider = vowel::scaled(vowel::mix(vowel::a(), vowel::o(), -0.3), 1.45);  // wider still, F1 up
    const auto closing = vowel::scaled(vowel::mix(vowel::a(), vowel::o(), 0.7), 1.3);
    Buffer out = voice(
        1.9,
        [&](double t) {
            VoiceState v;
            // The contour: up 11 semitones in half a second, a slight sag, then
            // the fall, with the voice breaking down and snapping back on the way.
            double pitch = 600 + 380 * ramp(t, 0.0, 0.12) + 200 * ramp(t, 0.1, 0.55) - 70 * ramp(t, 0.6, 1.15) -
                           560 * ramp(t, 1.15, 1.85);
            const double crack = ramp(t, 1.31, 1.32) * (1 - ramp(t, 1.39, 1.4));
            pitch *= (1 - 0.24 * crack) * (1 + 0.22 * ramp(t, 1.52, 1.53) * (1 - ramp(t, 1.57, 1.58))) *
                     (1 - 0.28 * ramp(t, 1.68, 1.69));
            const double shake = ramp(t, 0.2, 0.5);
            v.f0 =
                pitch * (1 + shake * (0.028 * std::sin(2 * kPi * 6.3 * t) + 0.012 * std::sin(2 * kPi * 4.1 * t + 1)));
            v.jitter = 0.012;
            v.amp = ramp(t, 0.0, 0.035) * (0.85 + 0.15 * ramp(t, 0.05, 0.4)) * (1 - 0.3 * ramp(t, 1.3, 1.7)) *
                    (1 - ramp(t, 1.62, 1.9));
            // Torn at the start and where the voice breaks, in spells between.
            const double onset = 1 - ramp(t, 0.08, 0.3);
            const double spells =
                ramp(t, 0.55, 0.6) * (1 - ramp(t, 0.7, 0.75)) + ramp(t, 0.98, 1.02) * (1 - ramp(t, 1.08, 1.12));
            const double torn = std::max({onset, 0.6 * spells, crack, 0.7 * ramp(t, 1.45, 1.7)});
            v.pulse = 0.12 + 0.35 * torn;
            v.pulseHz = 78 - 20 * ramp(t, 1.2, 1.8);
            v.doubling = 0.03 + 0.6 * torn;
            v.rough = 0.12 + 0.25 * torn;
            // Air rushing through throughout, and more of it as the lungs empty.
            v.breath = (1.0 + 1.3 * ramp(t, 1.2, 1.75)) * ramp(t, 0.0, 0.02) * (1 - ramp(t, 1.7, 1.9));
            v.tilt = 0.25 + 0.35 * ramp(t, 1.3, 1.8);
            v.top = 11000;
            // The jaw opens wider at the peak and starts to close as it dies.
            v.formants =
                vowel::mix(vowel::mix(open, wider, ramp(t, 0.05, 0.45) * (0.8 + 0.2 * std::sin(2 * kPi * 1.7 * t))),
                           closing, ramp(t, 1.2, 1.85));
            // A strained throat pushes its upper resonances up.
            v.formants[2].gainDb += 9;
            v.formants[3].gainDb += 9;
            v.formants[4].gainDb += 6;
            return v;
        },
        Seeds("scream")("voice"));
    return inRoom(std::move(out), 0.5, Reverb(1.0, 0.82, 0.45), 0.3f);
}

Buffer vampire() {
    const Seeds seed("vampire");
    // First the hiss through bared teeth, then the roar of a throat too big
    // for a man, torn and growling.
    Buffer out(static_cast<std::size_t>(samples(0.8)), 0.0f);
    {
        // Air forced between teeth and tongue: a sharp "s" ringing high and a
        // duller "sh" under it, surging with the breath.
        Buffer hiss = whiteNoise(samples(0.8), seed("hiss"));
        Biquad teeth = bandpass(5200, 1.6), tongue = bandpass(2900, 2.5), cut = highpass(1800), soft = lowpass(9000),
               soft2 = lowpass(10000);
        Rng rng(seed("surge"));
        double surge = 0, aim = 0;
        for (std::size_t i = 0; i < hiss.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            if ((i & 511) == 0) aim = rng.bipolar();
            surge += 0.003 * (aim - surge);
            const double env = ramp(t, 0.0, 0.05) * (0.75 + 0.25 * ramp(t, 0.05, 0.3)) * (1 - ramp(t, 0.55, 0.78)) *
                               (0.85 + 0.1 * std::sin(2 * kPi * 19 * t) + 0.3 * surge);
            const float x = hiss[i];
            hiss[i] = static_cast<float>(env) * soft2(soft(cut(teeth(x) + 0.6f * tongue(x))));
        }
        mixInto(out, hiss, 0, 1.0f);
    }
    const auto shut = vowel::scaled(vowel::o(), 0.75);
    const auto gaping = vowel::scaled(vowel::mix(vowel::a(), vowel::o(), -0.25), 0.8);
    Buffer roar = voice(
        1.5,
        [&](double t) {
            VoiceState v;
            // Up to a bellow and down into a growl that rattles.
            v.f0 = 68 + 62 * ramp(t, 0.0, 0.3) - 20 * ramp(t, 0.35, 0.8) - 45 * ramp(t, 0.8, 1.5);
            v.jitter = 0.02;
            v.amp = ramp(t, 0.0, 0.06) * (1 - 0.3 * ramp(t, 0.4, 0.9)) * (1 - ramp(t, 1.05, 1.5));
            v.breath = (2.0 + 1.5 * ramp(t, 0.0, 0.15) * (1 - ramp(t, 0.3, 0.6))) * ramp(t, 0.0, 0.06) *
                       (1 - ramp(t, 1.1, 1.5));
            v.tilt = 0.55;
            v.rough = 0.6;
            v.sub = 0.6;
            v.doubling = 0.35 + 0.35 * ramp(t, 0.5, 1.0);
            v.pulse = 0.3 + 0.3 * ramp(t, 0.6, 1.1);
            v.pulseHz = 34 - 10 * ramp(t, 0.6, 1.4);
            v.top = 7000;
            // The jaws open wide, then close on the growl.
            v.formants = vowel::mix(vowel::mix(shut, gaping, ramp(t, 0.0, 0.25)), shut, ramp(t, 0.6, 1.4));
            return v;
        },
        seed("roar"));
    scaleToPeak(roar, 1.0);
    const float drive = 3.0f;
    for (float& x : roar) x = std::tanh(drive * x) / std::tanh(drive);
    filter(roar, lowpass(5000));
    filter(roar, lowpass(6000));
    mixInto(out, roar, samples(0.55), 1.1f);
    return inRoom(std::move(out), 0.45, Reverb(1.3, 0.83, 0.4), 0.4f);
}

Buffer wolfHowl() {
    // A lone wolf: a clear "oo" that slides up, holds with a tremble and
    // sinks away, far off among trees.
    Buffer out = voice(
        2.05,
        [](double t) {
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
        },
        Seeds("wolfHowl")("voice"));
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
    Buffer out = voice(
        1.8,
        [&](double t) {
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
        },
        Seeds("owl")("voice"));
    filter(out, lowpass(2500));
    return inRoom(std::move(out), 0.45, Reverb(1.4, 0.84, 0.55), 0.45f);
}

Buffer evilLaugh() {
    // "Mwa-ha-ha-ha-ha-haaa" in a deep man's voice: every "ha" lower and
    // softer than the last, each falling on its own and opened by a breathy
    // "h", the last drawn out into a growl, all ringing in a stone room.
    struct Syllable {
        double start, length, pitch, fall, breathIn, loud;
    };
    const Syllable syllables[] = {
        {0.00, 0.30, 128, -0.26, 0.0, 0.8},  // "mwa" rises into the laugh
        {0.36, 0.17, 178, 0.13, 0.055, 1.0},  {0.56, 0.17, 162, 0.13, 0.055, 0.92},
        {0.76, 0.17, 148, 0.13, 0.055, 0.84}, {0.96, 0.17, 136, 0.14, 0.055, 0.76},
        {1.16, 0.17, 125, 0.14, 0.055, 0.68}, {1.37, 0.62, 120, 0.32, 0.06, 0.72},
    };
    const auto ah = vowel::scaled(vowel::a(), 0.9);
    const auto closed = vowel::scaled(vowel::u(), 0.9);
    const auto dark = vowel::scaled(vowel::o(), 0.9);
    Buffer out = voice(
        2.0,
        [&](double t) {
            VoiceState v;
            v.tilt = 0.9;
            v.rough = 0.2;
            v.doubling = 0.12;
            v.pulse = 0.08;
            v.pulseHz = 38;
            v.jitter = 0.004;
            v.formants = ah;
            for (std::size_t i = 0; i < std::size(syllables); ++i) {
                const Syllable& s = syllables[i];
                const double local = t - s.start;
                if (local < 0 || local > s.length) continue;
                const double voiced = local - s.breathIn;
                const bool last = i + 1 == std::size(syllables);
                // Each "ha" drops from its own start, fastest as it dies.
                v.f0 = s.pitch * (1 - s.fall * ramp(voiced, 0.0, s.length - s.breathIn));
                // The "mwa" opens from closed lips; the other vowels start open and
                // darken towards "o" as the breath gives out.
                if (i == 0)
                    v.formants = vowel::mix(closed, ah, ramp(local, 0.04, 0.14));
                else
                    v.formants = vowel::mix(ah, dark, ramp(local, s.length * 0.5, s.length));
                if (last) {
                    v.f0 *= 1 + 0.025 * std::sin(2 * kPi * 6 * local) * ramp(local, 0.15, 0.3);
                    v.rough = 0.4;
                    v.doubling = 0.15 + 0.45 * ramp(local, 0.15, 0.4);
                    v.pulse = 0.1 + 0.3 * ramp(local, 0.2, 0.5);
                }
                // A laugh's syllable bursts out and decays at once.
                const double decay =
                    last ? 1 - 0.5 * ramp(local, 0.1, s.length) : 1 - 0.45 * ramp(voiced, 0.02, s.length);
                v.amp = s.loud * decay * ramp(voiced, 0.0, 0.02) *
                        (1 - ramp(local, s.length - (last ? 0.3 : 0.05), s.length));
                // The hum of the "m" is quieter than the vowel it opens into.
                if (i == 0) v.amp *= 0.15 + 0.85 * ramp(local, 0.05, 0.14);
                // The "h" before each vowel: breath alone through the vowel's
                // mouth, loudest just before the voice starts.
                const double h =
                    s.breathIn > 0 ? ramp(local, 0.0, s.breathIn * 0.8) * (1 - ramp(voiced, -0.005, 0.03)) : 0.0;
                v.breath = s.loud * (0.3 * v.amp / s.loud + 3.0 * h) * (1 - ramp(local, s.length - 0.04, s.length));
            }
            return v;
        },
        Seeds("evilLaugh")("voice"));
    // The chest of a big man: more of the fundamental than the vowel alone gives.
    Buffer chest = out;
    filter(chest, lowpass(260));
    mixInto(out, chest, 0, 2.5f);
    // A throat pushed hard: the peaks of each "ha" flatten into a growl.
    scaleToPeak(out, 1.0);
    for (float& x : out) x = std::tanh(2.2f * x) / std::tanh(2.2f);
    filter(out, lowpass(6500));
    filter(out, lowpass(7500));
    // A long stone hall: the laugh rings on after it stops.
    return inRoom(std::move(out), 0.6, Reverb(1.6, 0.87, 0.3), 0.55f);
}

Buffer wallCollapse() {
    const Seeds seed("wallCollapse");
    // The axe's last blow breaks the wall: a crack and a boom, then stones
    // tumbling over each other, fewer and smaller, a rumble under them.
    Rng rng(seed("debris"));
    Buffer out(static_cast<std::size_t>(samples(2.1)), 0.0f);
    mixInto(out, burst(0.1, 0.012, highpass(700), rng), 0, 1.0f);
    mixInto(out, thud(0.9, 75, 40, 0.3), 0, 1.0f);
    mixInto(out, burst(0.8, 0.2, lowpass(220), rng), 0, 2.0f);
    {
        Buffer rumble = whiteNoise(samples(2.0), seed("rumble"));
        Biquad low = lowpass(150);
        for (std::size_t i = 0; i < rumble.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            rumble[i] =
                low(rumble[i]) * static_cast<float>(ramp(t, 0.0, 0.15) * std::exp(-std::max(0.0, t - 0.15) / 0.55));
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

Buffer hush() {
    // For calmer scares: one long, low breath out of the dark, rising from
    // nothing over a second and ebbing away, a hum under it felt more than
    // heard. No edge anywhere: every part of it swells and ebbs alike.
    const double length = 1.9;
    auto swell = [](double t) { return ramp(t, 0.0, 1.1) * (1 - ramp(t, 1.3, 1.85)); };
    Buffer out = voice(
        length,
        [&](double t) {
            VoiceState v;
            v.f0 = 62 + 6 * ramp(t, 0.2, 1.2);
            v.amp = 0.2 * swell(t);
            v.breath = 1.2 * swell(t);
            v.tilt = 1.8;
            v.jitter = 0.004;
            v.top = 3000;
            v.formants = vowel::scaled(vowel::mix(vowel::o(), vowel::u(), 0.5), 0.85);
            return v;
        },
        Seeds("hush")("voice"));
    filter(out, lowpass(1800));
    scaleToPeak(out, 1.0);
    Buffer hum(out.size());
    double phase = 0;
    for (std::size_t i = 0; i < hum.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * kPi * (55 + 1.5 * std::sin(2 * kPi * 0.7 * t)) / kRate;
        hum[i] = static_cast<float>(swell(t) * (std::sin(phase) + 0.4 * std::sin(1.5 * phase + 0.7)));
    }
    mixInto(out, hum, 0, 0.45f);
    return inRoom(std::move(out), 0.3, Reverb(1.2, 0.8, 0.5), 0.35f, kHushPeak);
}

Buffer silence() { return Buffer(static_cast<std::size_t>(samples(0.2)), 0.0f); }

}  // namespace audio
