/*
 * Holds the sample buffer, noise source and filter from which sounds are synthesised. Noise feeds
 * a Filter one sample at a time, and results are summed as floats in an Audio. Normalise before
 * calling pcm16, which clips what exceeds full scale.
 */
#include "sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen {

Audio::Audio(int rate, int channels, double seconds)
    : rate(rate), channels(channels),
      samples(static_cast<std::size_t>(std::lround(seconds * rate)) * static_cast<std::size_t>(channels), 0.0F)
{
}

void Audio::normalise(double peak)
{
    float largest = 0;
    for (const float sample : samples) {
        largest = std::max(largest, std::fabs(sample));
    }
    if (largest <= 0) {
        return;
    }
    const auto scale = static_cast<float>(peak / largest);
    for (float& sample : samples) {
        sample *= scale;
    }
}

std::vector<std::int16_t> Audio::pcm16() const
{
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (const float sample : samples) {
        const long value = std::lround(static_cast<double>(sample) * 32767.0);
        pcm.push_back(static_cast<std::int16_t>(std::clamp(value, -32768L, 32767L)));
    }
    return pcm;
}

double Noise::next()
{
    // A state of 0 would stay 0 through these steps, which is why the constructor turns seed 0
    // into 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
}

// The cap at rate / 4.5, 4900 Hz for 22050, keeps f_ at or below 2 sin 40°, about 1.29.
Filter::Filter(Kind kind, double frequency, double resonance, int rate)
    : kind_(kind), f_(2.0 * std::sin(std::numbers::pi * std::min(frequency, rate / 4.5) / rate)), q_(1.0 / resonance)
{
}

Filter Filter::carrying(const Filter& running) const
{
    Filter result = *this;
    result.low_ = running.low_;
    result.band_ = running.band_;
    return result;
}

double Filter::process(double input)
{
    low_ += f_ * band_;
    const double high = input - low_ - q_ * band_;
    band_ += f_ * high;
    switch (kind_) {
    case Kind::LowPass:
        return low_;
    case Kind::BandPass:
        return band_;
    case Kind::HighPass:
        return high;
    }
    return low_;
}

}  // namespace datagen
