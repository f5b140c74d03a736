#pragma once

// The one source of randomness of every picture and sound: small, fast and the
// same on every machine (unlike the standard distributions).

#include <cstdint>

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

}  // namespace media
