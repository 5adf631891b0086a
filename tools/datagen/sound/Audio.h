#pragma once

#include <cstdint>
#include <vector>

namespace datagen {

// Audio being made: interleaved float samples in [-1, 1].
struct Audio {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;

    Audio(int rate, int channels, double seconds);

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    float& at(std::size_t frame, int channel) { return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)]; }
    // Scales to the given peak; silence stays silent.
    void normalise(double peak);
    // 16-bit samples, rounded and clamped.
    std::vector<std::int16_t> pcm16() const;
};

// Deterministic noise: the same seed gives the same sounds on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1U : seed) {}
    // Uniform in [-1, 1).
    double next();

private:
    std::uint32_t state_;
};

// A two-pole resonant filter (state-variable form).
class Filter {
public:
    enum class Kind { LowPass, BandPass, HighPass };
    Filter(Kind kind, double frequency, double resonance, int rate);
    double process(double input);
    // This filter with the state of `running`, so that a glide does not click.
    Filter carrying(const Filter& running) const;

private:
    Kind kind_;
    double f_;
    double q_;
    double low_ = 0;
    double band_ = 0;
};

}  // namespace datagen
