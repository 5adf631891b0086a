// CPU time to decode one minute of stereo 44100 Hz NOG audio, as a fraction of real time.
// The audio is music-like: a few held tones with vibrato, and noise bursts for percussion.
#include "NogEncoder.h"
#include "nog/NogDecoder.h"
#include "nog/NogMemoryInput.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kRate = 44100;
constexpr std::size_t kSeconds = 60;
constexpr int kRepeats = 5;

// Returns interleaved samples, left before right. The fixed seed makes the noise repeat, so
// successive runs of the program encode the same audio.
std::vector<std::int16_t> music()
{
    const std::size_t frames = kRate * kSeconds;
    std::vector<std::int16_t> samples(2 * frames);
    std::mt19937 random(1);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    constexpr std::array<double, 4> kTones{220.0, 277.18, 329.63, 440.0};
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double left = 0.0;
        double right = 0.0;
        for (std::size_t k = 0; k < kTones.size(); ++k) {
            // The vibrato shifts the time by up to 2 ms either way; adding k keeps the tones from
            // swaying in step.
            const double phase = 2.0 * std::numbers::pi * kTones[k] * (t + 0.002 * std::sin(5.0 * t + k));
            // Tone k has the weight 1 / (k + 1), so a channel's sum stays within 1 + 1/2 + 1/3 +
            // 1/4, about 2.08. With the factors below the peak is at most about 12500 + 5000 =
            // 17500, which fits 16 bits.
            left += std::sin(phase) / (k + 1);
            right += std::sin(phase + 0.3 * k) / (k + 1);
        }
        // A burst starts every half second and fades over 80 ms.
        const double beat = std::fmod(t, 0.5);
        const double hit = beat < 0.08 ? noise(random) * std::exp(-beat * 40.0) : 0.0;
        samples[2 * i] = static_cast<std::int16_t>(6000.0 * left + 5000.0 * hit);
        samples[2 * i + 1] = static_cast<std::int16_t>(6000.0 * right + 5000.0 * hit);
    }
    return samples;
}

}  // namespace

int main()
{
    const std::vector<std::uint8_t> file =
        zvt::NogEncoder(zvt::NogChannels::Stereo, zvt::NogEncoder::kNormalQuality).encode(music());
    // The fastest pass is kept, as disturbances by other work can only add time.
    double best = 1e9;
    std::size_t frames = 0;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        // std::clock counts processor time, not elapsed time. Opening the decoder is measured too,
        // while the encoding was finished before.
        const std::clock_t start = std::clock();
        const auto decoder = zvt::NogDecoder::open(std::make_unique<zvt::NogMemoryInput>(file));
        // Reset per pass, so the count printed is that of a single decode.
        frames = 0;
        // The mixer asks for 2304 frames per pass.
        for (std::span<const float> piece = decoder->read(2304); !piece.empty(); piece = decoder->read(2304))
            frames += piece.size() / 2;
        best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    std::printf("NOG decode: %zu stereo frames (%.0f s of audio, %.1f kbit/s) in %.1f ms CPU = %.3f%% of real time\n",
                frames, static_cast<double>(kSeconds), file.size() * 8.0 / kSeconds / 1000.0, best * 1000.0,
                100.0 * best / kSeconds);
    return 0;
}
