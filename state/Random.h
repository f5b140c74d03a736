#pragma once

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

// Uniform draws over [0, 1). Seeded once per run: reseeding from the clock at
// every draw would repeat the same numbers within one clock step.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;

    // A whole number from 1 to n, each equally likely.
    int draw(int n) { return static_cast<int>(next() * n) + 1; }

    // Where the source stands, as text a saved game keeps, and back: a
    // continued game draws on from there. A source that cannot say
    // answers empty, and takes anything back.
    virtual std::string where() const { return {}; }
    virtual bool standAt(std::string_view) { return true; }
};

// The same numbers from the same seed on every machine: the engine is fixed
// by the standard, and its top 53 bits make the double exactly (the standard
// distributions may differ between libraries). Where it stands is its seed
// and the draws made since, so a saved game carries it in a line.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}
    double next() override {
        ++draws_;
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

    std::string where() const override { return std::to_string(seed_) + " " + std::to_string(draws_); }
    bool standAt(std::string_view text) override {
        std::uint64_t seed = 0, draws = 0;
        const char* end = text.data() + text.size();
        auto [afterSeed, seedError] = std::from_chars(text.data(), end, seed);
        if (seedError != std::errc() || afterSeed == end || *afterSeed != ' ') return false;
        auto [afterDraws, drawsError] = std::from_chars(afterSeed + 1, end, draws);
        // More draws than a night of ticks could make is no game's.
        if (drawsError != std::errc() || afterDraws != end || draws > kMostDraws) return false;
        seed_ = seed;
        engine_.seed(seed);
        engine_.discard(draws);
        draws_ = draws;
        return true;
    }

    // Two draws a second for over two thousand hours of play; more is no
    // game's, and would take long to draw again.
    static constexpr std::uint64_t kMostDraws = std::uint64_t{1} << 24;

private:
    std::uint64_t seed_;
    std::mt19937_64 engine_;
    std::uint64_t draws_ = 0;
};

// Seeded once from the clock and the system's entropy.
class ClockSeededRandom final : public SeededRandom {
public:
    ClockSeededRandom()
        : SeededRandom(std::random_device{}() ^
                       static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
};

// A seed as typed (--seme N, ?seme=N): a whole number from 0 to 2^64 - 1 in
// digits alone. Anything else is no seed.
inline std::optional<std::uint64_t> parseSeed(std::string_view typed) {
    std::uint64_t value = 0;
    const char* end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, value);
    if (typed.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}
