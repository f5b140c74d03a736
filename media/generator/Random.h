#pragma once

// The one source of randomness of every picture and sound: small, fast and the
// same on every machine (unlike the standard distributions), and its seeds,
// each derived from a name rather than handed out as a number.

#include <cstdint>
#include <string_view>

namespace media {

// splitmix64, its seed spread first so that neighbouring seeds start far apart.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }                    // [lo, hi)
    int irange(int lo, int hi) { return lo + static_cast<int>(uniform() * (hi - lo + 1)); }      // [lo, hi]
    double bipolar() { return 2.0 * uniform() - 1.0; }                                           // [-1, 1)
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t s_;
};

// FNV-1a, 32 bits, continuing from `hash`.
constexpr std::uint32_t fnv1a(std::string_view text, std::uint32_t hash = 2166136261u) {
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

static_assert(fnv1a("a") == 0xE40C292Cu, "FNV-1a's published value for \"a\"");

// The seeds of one picture or sound, or of one thing painted in it: the seed
// of each part is the hash of the part's name within the whole's, so a part
// added or removed leaves the others as they were.
class Seeds {
public:
    constexpr explicit Seeds(std::string_view name) : whole_(fnv1a(name)) {}
    // The parts of something that was given a seed of its own.
    constexpr explicit Seeds(std::uint32_t seed) : whole_(seed) {}

    constexpr std::uint32_t operator()(std::string_view part) const { return fnv1a(part, fnv1a("/", whole_)); }
    // The index-th of many parts of one kind.
    constexpr std::uint32_t operator()(std::string_view part, int index) const {
        std::uint32_t hash = fnv1a("#", (*this)(part));
        for (int shift = 0; shift < 32; shift += 8)
            hash = (hash ^ ((static_cast<std::uint32_t>(index) >> shift) & 0xFFu)) * 16777619u;
        return hash;
    }

private:
    std::uint32_t whole_;
};

}  // namespace media
