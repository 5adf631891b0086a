/*
 * Encodes one block of audio into one packet. Each channel is windowed and transformed, a floor
 * curve is fitted to its coefficients, and the coefficients divided by that curve are rounded to
 * integers. The integers of all channels are then merged into one residue vector and written after
 * the floors. If the packet is too large, everything after the transform is repeated with a raised
 * floor. The working buffers are members reused from call to call, so one encoder can handle only
 * one block at a time.
 */
#include "NogBlockEncoder.h"

#include <algorithm>
#include <cmath>

namespace zvt {

namespace {

constexpr float kWindowScale = NogWindow::kFullScale * NogWindow::kFullScale;
constexpr int kRaiseStep = 2;  // floor steps (about 4.4 dB) by which an oversized packet is retried
// With two channels each value stays within half the largest, so the coupled angle fits too.
constexpr int kStereoLargest = NogResidueEncoder::kLargestValue / 2;

enum class FloorUse : std::uint8_t { Silent, Coded };

}  // namespace

// The buffers are sized for a long block; a short block uses just their front part.
NogBlockEncoder::NogBlockEncoder(NogChannels channels, const NogTuning& tuning)
    : channels_(channels),
      channelCount_(static_cast<std::size_t>(channels)),
      tuning_(tuning),
      setup_(NogSetup::of(channels)),
      sized_{Sized{NogMdct(nogformat::kShortBlock), NogFloorEncoder(setup_.floor(NogBlockSize::Short)),
                   NogResidueEncoder(setup_.residue(NogBlockSize::Short))},
             Sized{NogMdct(nogformat::kLongBlock), NogFloorEncoder(setup_.floor(NogBlockSize::Long)),
                   NogResidueEncoder(setup_.residue(NogBlockSize::Long))}},
      windowed_(nogformat::kLongBlock),
      coefficients_(channelCount_ * nogformat::kLongBlock / 2),
      curve_(nogformat::kLongBlock / 2),
      quantized_(channelCount_ * nogformat::kLongBlock / 2),
      residue_(channelCount_ * nogformat::kLongBlock / 2)
{
}

// Positions outside the samples count as zero, so start may be negative and the last block may run
// past the end. With start at -1024, the value at n = 1024 is sample 0.
void NogBlockEncoder::transform(std::span<const float> samples, const NogWindow& window, std::int64_t start,
                                NogMdct& mdct, std::span<float> coefficients)
{
    const std::span<const float> shape = window.values();
    const auto length = static_cast<std::int64_t>(samples.size());
    for (std::size_t n = 0; n < shape.size(); ++n) {
        const std::int64_t t = start + static_cast<std::int64_t>(n);
        const float sample = t >= 0 && t < length ? samples[static_cast<std::size_t>(t)] : 0.0F;
        windowed_[n] = sample * shape[n] / kWindowScale;
    }
    mdct.transform(std::span(windowed_).first(shape.size()), coefficients);
}

void NogBlockEncoder::quantize(std::span<const float> coefficients, std::span<const float> curve,
                               std::size_t codedEnd, int largest, std::span<int> quantized) const
{
    // Coefficients from codedEnd on become zero because the residue partitions do not reach them.
    // Below it, 7.4 over a curve value of 2 rounds to 4, and the clamp keeps the result within
    // what the residue coder can hold.
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        const long value = k < codedEnd ? std::lround(coefficients[k] / curve[k]) : 0L;
        quantized[k] = static_cast<int>(std::clamp<long>(value, -largest, largest));
    }
}

// The returned view points into residue_, so it is valid only until the next call. Stereo values
// are interleaved, left half of quantized_ first, before coupling.
std::span<const int> NogBlockEncoder::residueVector(std::size_t half)
{
    const std::span<int> vector = std::span(residue_).first(half * channelCount_);
    if (channels_ == NogChannels::Mono) {
        std::copy_n(quantized_.begin(), half, vector.begin());
        return vector;
    }
    for (std::size_t k = 0; k < half; ++k) {
        vector[2 * k] = quantized_[k];
        vector[2 * k + 1] = quantized_[half + k];
    }
    couple(half, vector);
    return vector;
}

// Square-polar coupling of each interleaved pair: the larger value becomes the magnitude and the
// angle the difference, signed so that the decoder's inverse gives both back exactly.
void NogBlockEncoder::couple(std::size_t half, std::span<int> residue) const
{
    // 5 and 3 become 5 and 2; -2 and -6 become -6 and -4. Opposite signs give the widest angle: 5
    // and -5 become -5 and -10, twice the largest input.
    for (std::size_t k = 0; k < half; ++k) {
        const int first = residue[2 * k];
        const int second = residue[2 * k + 1];
        const bool firstLarger = std::abs(first) > std::abs(second);
        const int magnitude = firstLarger ? first : second;
        residue[2 * k] = magnitude;
        residue[2 * k + 1] = magnitude > 0 ? first - second : second - first;
    }
}

NogBitWriter NogBlockEncoder::writePacket(NogBlockShape shape, std::span<const NogFloorValues> coded,
                                          std::span<const int> residue, const Sized& sized) const
{
    NogBitWriter writer;
    writer.write(0, 1);  // audio packet
    const bool longBlock = shape.current == NogBlockSize::Long;
    writer.write(longBlock ? 1 : 0, 1);
    // The neighbours' sizes are written for long blocks only.
    if (longBlock) {
        writer.write(shape.previous == NogBlockSize::Long ? 1 : 0, 1);
        writer.write(shape.next == NogBlockSize::Long ? 1 : 0, 1);
    }
    const std::size_t half = nogformat::blockLength(shape.current) / 2;
    for (std::size_t c = 0; c < channelCount_; ++c) {
        const std::span<const int> channel = std::span(quantized_).subspan(c * half, half);
        // Tested on quantized_, not on the residue, where the channels are already mixed. A
        // channel whose values all rounded to zero costs one zero bit in place of its floor.
        const FloorUse use = std::ranges::any_of(channel, [](int value) { return value != 0; }) ? FloorUse::Coded
                                                                                                 : FloorUse::Silent;
        if (use == FloorUse::Coded)
            sized.floor.write(writer, coded[c]);
        else
            writer.write(0, 1);
    }
    sized.residue.write(writer, residue);
    return writer;
}

std::vector<std::uint8_t> NogBlockEncoder::encode(std::span<const std::span<const float>> channels,
                                                  NogBlockShape shape, std::int64_t start)
{
    const NogWindow& window = NogWindow::of(shape);
    const std::size_t half = window.size() / 2;
    Sized& sized = this->sized(shape.current);
    const NogResidue& residue = setup_.residue(shape.current);
    // Partitions run over the interleaved vector, so their total is shared among the channels: 10
    // partitions of 32 values in stereo reach 160 coefficients in each.
    const std::size_t codedEnd = residue.partitionCount() * residue.partitionSize() / channelCount_;
    const int largest = channels_ == NogChannels::Stereo ? kStereoLargest : NogResidueEncoder::kLargestValue;

    std::array<NogFloorValues, nogformat::kMaxChannels> targets{};
    for (std::size_t c = 0; c < channelCount_; ++c) {
        const std::span<float> coefficients = std::span(coefficients_).subspan(c * half, half);
        transform(channels[c], window, start, sized.mdct, coefficients);
        targets[c] = sized.floor.targets(coefficients, tuning_);
    }
    // The transform and the targets do not depend on raise, so they stay outside the loop. Raise
    // goes 0, 2, 4 and so on, and the loop ends only with a packet that fits.
    for (int raise = 0;; raise += kRaiseStep) {
        std::array<NogFloorValues, nogformat::kMaxChannels> coded{};
        for (std::size_t c = 0; c < channelCount_; ++c) {
            const std::span<const float> coefficients = std::span(coefficients_).subspan(c * half, half);
            coded[c] = sized.floor.fit(targets[c], raise, coefficients, codedEnd, largest, std::span(curve_).first(half));
            // Must directly follow the fit for the same channel, since curve_ holds one channel's
            // curve and the next fit overwrites it.
            quantize(coefficients, curve_, codedEnd, largest, std::span(quantized_).subspan(c * half, half));
        }
        const NogBitWriter writer =
            writePacket(shape, std::span(coded).first(channelCount_), residueVector(half), sized);
        if (writer.bytes().size() <= nogformat::kMaxPacketSize)
            return {writer.bytes().begin(), writer.bytes().end()};
    }
}

}  // namespace zvt
