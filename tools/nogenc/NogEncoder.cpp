/*
 * Builds a whole NOG byte stream in memory: a magic chosen by the channel count, the frame count,
 * then one length-prefixed packet per planned block. The interleaved samples are first split into
 * one plane per channel, and the planner and the block encoder read the same spans over those
 * planes. Packets are appended in planner order by a single block encoder that lives for the whole
 * call. An empty input plans no blocks and yields just the header.
 */
#include "NogEncoder.h"

#include "NogBlockEncoder.h"
#include "NogBlockPlanner.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace zvt {

namespace {

constexpr double kLowestBandSnrDb = 10.0;
constexpr double kBandSnrDbPerLevel = 3.0;
constexpr double kNoiseReliefDb = 12.0;
constexpr double kMaskingSlopeUpDb = 12.0;
constexpr double kMaskingSlopeDownDb = 25.0;
// A coefficient may reach this many floor steps: a margin below what one channel's loudest class
// carries, and below half of it with two channels (the coupled angle is up to twice a value).
constexpr double kMonoPeakSteps = 120.0;
constexpr double kStereoPeakSteps = 60.0;
constexpr std::size_t kLengthEscapeLimit = 255;
constexpr unsigned kByteBits = 8;

void appendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (kByteBits * i)));
}

void appendPacket(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& packet)
{
    // A first byte of 0 announces a two-byte length, low byte first: 300 bytes are prefixed with
    // 0, 44, 1, while 200 bytes take the single byte 200.
    if (packet.size() > kLengthEscapeLimit) {
        bytes.push_back(0);
        appendLittleEndian(bytes, static_cast<std::uint32_t>(packet.size()), 2);
    } else {
        bytes.push_back(static_cast<std::uint8_t>(packet.size()));
    }
    bytes.insert(bytes.end(), packet.begin(), packet.end());
}

}  // namespace

// Each quality level adds 3 dB to the wanted band signal-to-noise ratio, so quality 5 asks for 10
// + 3 * 5 = 25 dB.
NogEncoder::NogEncoder(NogChannels channels, int quality)
    : channels_(channels),
      tuning_{kLowestBandSnrDb + kBandSnrDbPerLevel * quality, kNoiseReliefDb, kMaskingSlopeUpDb, kMaskingSlopeDownDb,
              channels == NogChannels::Stereo ? kStereoPeakSteps : kMonoPeakSteps}
{
    if (quality < kLowestQuality || quality > kHighestQuality)
        throw std::invalid_argument("NOG quality must lie between 0 and 10");
}

std::vector<std::uint8_t> NogEncoder::encode(std::span<const std::int16_t> samples) const
{
    const auto channelCount = static_cast<std::size_t>(channels_);
    // Integer division drops an incomplete last frame: 7 stereo samples give 3 frames.
    const std::size_t frames = samples.size() / channelCount;
    if (frames > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("too many frames for a NOG file");
    std::vector<std::vector<float>> planes(channelCount, std::vector<float>(frames));
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < channelCount; ++c)
            planes[c][f] = samples[f * channelCount + c];
    }
    std::array<std::span<const float>, nogformat::kMaxChannels> channels{};
    // The spans point into planes, so its vectors must not be resized before the last block is
    // encoded.
    for (std::size_t c = 0; c < channelCount; ++c)
        channels[c] = planes[c];
    const std::span<const std::span<const float>> used = std::span(channels).first(channelCount);

    const auto& magic = channels_ == NogChannels::Stereo ? nogformat::kStereoMagic : nogformat::kMonoMagic;
    std::vector<std::uint8_t> bytes(magic.begin(), magic.end());
    appendLittleEndian(bytes, static_cast<std::uint32_t>(frames), nogformat::kHeaderSize - nogformat::kMagicSize);
    NogBlockEncoder blockEncoder(channels_, tuning_);
    for (const NogPlannedBlock& block : NogBlockPlanner().plan(used, frames))
        appendPacket(bytes, blockEncoder.encode(used, block.shape, block.start));
    return bytes;
}

}  // namespace zvt
