#pragma once

#include <random>

namespace kelvary_testing {

// The seeded choices of a test's client: the same seed plays the same requests.
class TestRandom {
public:
    explicit TestRandom(unsigned seed) : engine_(seed) {}

    // 0 .. count - 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
    std::mt19937& engine() { return engine_; }

private:
    std::mt19937 engine_;
};

}  // namespace kelvary_testing
