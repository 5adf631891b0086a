/*
 * Makes deterministic 16-bit signals and measures how well a decoder gives them back. A typical
 * path runs from a generator through interleave and encode to decodeAll, after which channel picks
 * out one side again and snrDb compares it with the source. Generators return one channel at the
 * rate kRate, and decoded floats are compared on the 16-bit scale, not on -1 to 1. packetsOf walks
 * the encoded bytes without decoding them, so tests can find a given packet.
 */
#include "NogTestSignals.h"

#include "NogEncoder.h"
#include "nog/NogMemoryInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace nogtest {

namespace {

std::int16_t toSample(double value)
{
    // Clamping comes before the cast because a value outside 16 bits would otherwise wrap: 40000
    // would turn into -25536 instead of 32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -32768.0, 32767.0)));
}

}  // namespace

// The frequency at time t is fromHz * exp(t / duration * growth), so it rises by equal ratios in
// equal times: from 100 to 1600 Hz it passes 400 Hz halfway. Both frequencies must be positive and
// must differ, since growth is their log ratio and a divisor below.
std::vector<std::int16_t> sineSweep(std::size_t frames, double fromHz, double toHz, double amplitude)
{
    // Exponential sweep: the phase is the integral of the instantaneous frequency.
    std::vector<std::int16_t> samples(frames);
    const double duration = static_cast<double>(frames) / kRate;
    const double growth = std::log(toHz / fromHz);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double phase = 2.0 * std::numbers::pi * fromHz * duration / growth * (std::exp(t / duration * growth) - 1.0);
        samples[i] = toSample(amplitude * std::sin(phase));
    }
    return samples;
}

// The same seed gives the same noise with a given standard library. Filtering and scaling take two
// passes because the peak is known only after the last frame; the loudest sample then has the
// magnitude of amplitude.
std::vector<std::int16_t> lowPassNoise(std::size_t frames, std::uint32_t seed, double amplitude)
{
    // White noise through four one-pole low-passes (corner about 2.5 kHz), so that nearly all of
    // its energy lies in the band the codec keeps.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    constexpr double kPole = 0.7;
    constexpr int kStages = 4;
    std::array<double, kStages> state{};
    std::vector<double> filtered(frames);
    double peak = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        double value = uniform(random);
        for (double& stage : state) {
            // Each stage feeds the next through value, and its two weights add up to 1, so a
            // constant input passes at full level. From a zero state, an input of 1.0 leaves the
            // four stages as 0.3, 0.09, 0.027 and 0.0081.
            stage = kPole * stage + (1.0 - kPole) * value;
            value = stage;
        }
        filtered[i] = value;
        peak = std::max(peak, std::abs(value));
    }
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = toSample(amplitude * filtered[i] / peak);
    return samples;
}

// All samples are zero but the pulse, which is cut off at the end of the signal; with at beyond
// the last frame the result is silence.
std::vector<std::int16_t> click(std::size_t frames, std::size_t at, double amplitude)
{
    // A raised-cosine pulse of 16 samples: a sharp click whose energy stays below about 6 kHz.
    constexpr std::size_t kWidth = 16;
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < kWidth && at + i < frames; ++i) {
        // The half-sample offset makes the pulse symmetric: it starts and ends near 0.01 and
        // reaches about 0.99 at samples 7 and 8.
        const double shape = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (static_cast<double>(i) + 0.5) / kWidth);
        samples[at + i] = toSample(amplitude * shape);
    }
    return samples;
}

// The left side sets the length, so right must hold at least as many samples.
std::vector<std::int16_t> interleave(std::span<const std::int16_t> left, std::span<const std::int16_t> right)
{
    std::vector<std::int16_t> samples(2 * left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        samples[2 * i] = left[i];
        samples[2 * i + 1] = right[i];
    }
    return samples;
}

// Starts at index and steps by channels, which must not be zero or the loop would never advance.
// From L0 R0 L1 R1 with 2 channels, index 1 gives R0 R1.
std::vector<float> channel(std::span<const float> interleaved, std::size_t channels, std::size_t index)
{
    std::vector<float> samples;
    for (std::size_t i = index; i < interleaved.size(); i += channels)
        samples.push_back(interleaved[i]);
    return samples;
}

std::vector<std::int16_t> channel(std::span<const std::int16_t> interleaved, std::size_t channels, std::size_t index)
{
    std::vector<std::int16_t> samples;
    for (std::size_t i = index; i < interleaved.size(); i += channels)
        samples.push_back(interleaved[i]);
    return samples;
}

// Ratio of summed squares, so an error a tenth as large as the signal gives 20 dB. An exact match
// of a signal that is not silent gives infinity, and no common samples give NaN.
double snrDb(std::span<const std::int16_t> original, std::span<const float> decoded)
{
    double signal = 0.0;
    double noise = 0.0;
    for (std::size_t i = 0; i < std::min(original.size(), decoded.size()); ++i) {
        const double error = decoded[i] - original[i];
        signal += static_cast<double>(original[i]) * original[i];
        noise += error * error;
    }
    return 10.0 * std::log10(signal / noise);
}

// Each call uses a fresh encoder, so nothing carries over from one signal to the next.
std::vector<std::uint8_t> encode(zvt::NogChannels channels, std::span<const std::int16_t> samples, int quality)
{
    return zvt::NogEncoder(channels, quality).encode(samples);
}

std::vector<Packet> packetsOf(std::span<const std::uint8_t> file)
{
    std::vector<Packet> packets;
    for (std::size_t at = zvt::nogformat::kHeaderSize; at < file.size();) {
        Packet packet{at, 1, file[at]};
        // A length byte of zero announces a 16-bit little-endian length in the next two bytes: 00
        // 2C 01 means prefix 3 and size 300. The prefix is not part of size, so both are added to
        // reach the next packet.
        if (packet.size == 0) {
            packet.prefix = 3;
            packet.size = file[at + 1] | (std::size_t{file[at + 2]} << 8);
        }
        packets.push_back(packet);
        at += packet.prefix + packet.size;
    }
    return packets;
}

std::unique_ptr<zvt::NogDecoder> open(std::span<const std::uint8_t> file)
{
    return zvt::NogDecoder::open(std::make_unique<zvt::NogMemoryInput>(file));
}

std::vector<float> decodeAll(zvt::NogDecoder& decoder, std::size_t request)
{
    std::vector<float> samples;
    // An empty piece marks the end. Each piece is copied before the next read, so the result does
    // not depend on how long the decoder keeps a span valid.
    for (std::span<const float> piece = decoder.read(request); !piece.empty(); piece = decoder.read(request))
        samples.insert(samples.end(), piece.begin(), piece.end());
    return samples;
}

std::vector<float> decodeAll(std::span<const std::uint8_t> file, std::size_t request)
{
    const std::unique_ptr<zvt::NogDecoder> decoder = open(file);
    return decodeAll(*decoder, request);
}

}  // namespace nogtest
