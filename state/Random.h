#pragma once

#include <chrono>
#include <cstdint>
#include <random>

// Uniform draws over [0, 1). Seeded once per run: reseeding from the clock at
// every draw would repeat the same numbers within one clock step.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;

    // A whole number from 1 to n, each equally likely.
    int draw(int n) { return static_cast<int>(next() * n) + 1; }
};

class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom()
        : engine_(std::random_device{}() ^
                  static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// The same numbers from the same seed on every machine: the engine is fixed
// by the standard, and its top 53 bits make the double exactly (the standard
// distributions may differ between libraries).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};
