// Encoder and decoder together: test signals through a NOG file and back.
#include "NogTestSignals.h"

#include "NogEncoder.h"
#include "nog/NogMemoryInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

using namespace nogtest;
using zvt::NogChannels;

// Two seconds at 44100 frames per second.
constexpr std::size_t kTwoSeconds = 88200;

struct SignalCase {
    const char* name;
    std::function<std::vector<std::int16_t>()> make;
    // Applies to the first channel only; the second carries a fixed sweep with its own limit of 25
    // dB. For scale, 27 dB means about 500 times more signal power than noise.
    double minimumSnrDb;  // at the normal quality
};

std::vector<SignalCase> signals()
{
    return {
        {"sweep", [] { return sineSweep(kTwoSeconds, 50.0, 12000.0, 16000.0); }, 27.0},
        {"quiet_sweep", [] { return sineSweep(kTwoSeconds, 50.0, 12000.0, 300.0); }, 25.0},
        {"noise", [] { return lowPassNoise(kTwoSeconds, 11, 16000.0); }, 22.0},
        {"click", [] { return click(kTwoSeconds, 30000, 20000.0); }, 22.0},
    };
}

class NogSignalTest : public ::testing::TestWithParam<std::tuple<SignalCase, NogChannels>> {};

// The sample count must match exactly, since the decoder has to drop whatever the last block holds
// beyond the input. The error is then measured per channel, so a good channel cannot hide a bad
// one.
TEST_P(NogSignalTest, DecodesCloseToTheOriginalWithTheExactFrameCount)
{
    const auto& [signal, channels] = GetParam();
    const std::vector<std::int16_t> mono = signal.make();
    // Two channels get the signal and a different one, so that coupling cannot just copy.
    const std::vector<std::int16_t> other = sineSweep(mono.size(), 3000.0, 200.0, 9000.0);
    const std::vector<std::int16_t> input = channels == NogChannels::Mono ? mono : interleave(mono, other);
    const std::vector<std::uint8_t> file = encode(channels, input);
    const std::vector<float> decoded = decodeAll(file);

    ASSERT_EQ(decoded.size(), input.size());
    const std::size_t count = static_cast<std::size_t>(channels);
    // Takes every count-th sample starting at c, which separates the interleaved channels. In mono
    // the loop runs once over the whole signal.
    for (std::size_t c = 0; c < count; ++c) {
        const double snr = snrDb(channel(input, count, c), channel(decoded, count, c));
        EXPECT_GT(snr, c == 0 ? signal.minimumSnrDb : 25.0) << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, NogSignalTest,
                         ::testing::Combine(::testing::ValuesIn(signals()),
                                            ::testing::Values(NogChannels::Mono, NogChannels::Stereo)),
                         [](const auto& info) {
                             // Builds names such as "quiet_sweep_stereo". GoogleTest wants them
                             // unique and made of letters, digits and underscores.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == NogChannels::Mono ? "_mono" : "_stereo");
                         });

TEST(NogRoundTripTest, SilenceDecodesToExactZeros)
{
    const std::vector<std::int16_t> silence(2 * 50000, 0);
    for (const NogChannels channels : {NogChannels::Mono, NogChannels::Stereo}) {
        // Mono takes the first 50000 samples and stereo all 100000, so both code 50000 frames.
        const std::vector<float> decoded = decodeAll(encode(channels, std::span(silence).first(50000 * static_cast<std::size_t>(channels))));
        ASSERT_EQ(decoded.size(), 50000 * static_cast<std::size_t>(channels));
        EXPECT_TRUE(std::ranges::all_of(decoded, [](float s) { return s == 0.0F; }));
    }
}

TEST(NogRoundTripTest, ClickLeavesNoNoiseAheadOfIt)
{
    // Long blocks would spread the click's quantization noise over 2048 samples before it.
    constexpr std::size_t kAt = 30000;
    const std::vector<std::int16_t> input = click(kTwoSeconds, kAt, 20000.0);
    const std::vector<float> decoded = decodeAll(encode(NogChannels::Mono, input));
    // Looks at samples 27952 to 29839. The last 160 before the click are left out, because even
    // short blocks spread some noise just ahead of it.
    const auto ahead = std::span(decoded).subspan(kAt - 2048, 2048 - 160);
    // The limit of 8 is tiny beside a click of 20000, so noise spread by one long block would
    // show.
    EXPECT_LT(std::ranges::max(ahead, {}, [](float s) { return std::abs(s); }), 8.0F);
}

TEST(NogRoundTripTest, DeliversExactlyTheFramesOfAnyLength)
{
    // Several lengths sit at or next to 128, 576, 1024 and 1472, the frame counts a block can
    // deliver, where an error of one in the final cut would show.
    for (const std::size_t frames : {1U, 127U, 128U, 129U, 575U, 576U, 1024U, 1471U, 1472U, 5000U, 44101U}) {
        // The sweep has twice the frames needed: stereo reads it as interleaved pairs, mono uses
        // its first half.
        const std::vector<std::int16_t> input = sineSweep(2 * frames, 200.0, 2000.0, 8000.0);
        EXPECT_EQ(decodeAll(encode(NogChannels::Mono, std::span(input).first(frames))).size(), frames);
        EXPECT_EQ(decodeAll(encode(NogChannels::Stereo, input)).size(), 2 * frames);
    }
}

// Full-range noise at the highest quality asks for more bits than a packet may hold, so the
// encoder has to give up precision to stay within the limit.
TEST(NogRoundTripTest, LoudNoiseStillFitsEveryPacketIn1024Bytes)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> full(-32768, 32767);
    std::vector<std::int16_t> input(2 * 22050);
    for (std::int16_t& sample : input)
        sample = static_cast<std::int16_t>(full(random));
    const std::vector<std::uint8_t> file = encode(NogChannels::Stereo, input, zvt::NogEncoder::kHighestQuality);
    std::size_t largest = 0;
    for (const Packet& packet : packetsOf(file))
        largest = std::max(largest, packet.size);
    EXPECT_LE(largest, zvt::nogformat::kMaxPacketSize);
    // With a limit of 1024 the largest packet must exceed 768 bytes. A lower result would mean
    // that the limit was hardly put to the test.
    EXPECT_GT(largest, zvt::nogformat::kMaxPacketSize * 3 / 4);  // the limit, not the quality, decided
    const std::unique_ptr<zvt::NogDecoder> decoder = open(file);
    EXPECT_EQ(decodeAll(*decoder).size(), input.size());
    EXPECT_EQ(decoder->status(), zvt::NogStatus::Ok);
}

TEST(NogRoundTripTest, EmptyInputGivesAnEmptyStream)
{
    const std::vector<std::uint8_t> file = encode(NogChannels::Stereo, {});
    // No frames means no packets either, so only the header is left.
    EXPECT_EQ(file.size(), zvt::nogformat::kHeaderSize);
    EXPECT_TRUE(decodeAll(file).empty());
}

TEST(NogRoundTripTest, EncodingIsDeterministicAndQualityChangesSize)
{
    const std::vector<std::int16_t> input = lowPassNoise(20000, 3, 12000.0);
    const std::vector<std::uint8_t> first = encode(NogChannels::Mono, input);
    EXPECT_EQ(encode(NogChannels::Mono, input), first);
    // The default quality lies between the two ends, so its file size must as well.
    EXPECT_LT(encode(NogChannels::Mono, input, zvt::NogEncoder::kLowestQuality).size(), first.size());
    EXPECT_GT(encode(NogChannels::Mono, input, zvt::NogEncoder::kHighestQuality).size(), first.size());
    // A quality outside the range is refused, not moved to the nearest valid one.
    EXPECT_THROW(zvt::NogEncoder(NogChannels::Mono, 11), std::invalid_argument);
}

TEST(NogRoundTripTest, HeaderCountCutsTheStreamExactly)
{
    const std::vector<std::int16_t> input = interleave(sineSweep(20000, 100, 5000, 9000), lowPassNoise(20000, 5, 9000));
    std::vector<std::uint8_t> file = encode(NogChannels::Stereo, input);
    const std::vector<float> full = decodeAll(file);
    for (const std::uint32_t cut : {0U, 1U, 700U, 13333U}) {
        // Overwrites the frame count in place, low byte first: 700 becomes BC 02 00 00 in hex. The
        // packets stay the same, so each shorter stream must be an exact beginning of the full
        // one.
        for (std::size_t i = 0; i < 4; ++i)
            file[4 + i] = static_cast<std::uint8_t>(cut >> (8 * i));
        const std::vector<float> decoded = decodeAll(file);
        ASSERT_EQ(decoded.size(), 2 * std::size_t{cut});
        EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), full.begin()));
    }
}

TEST(NogRoundTripTest, SmallRequestsAndRewindGiveTheSameStream)
{
    const std::vector<std::int16_t> input = interleave(click(30000, 12345, 15000), sineSweep(30000, 300, 3000, 9000));
    const std::vector<std::uint8_t> file = encode(NogChannels::Stereo, input);
    const std::unique_ptr<zvt::NogDecoder> decoder = open(file);
    const std::vector<float> whole = decodeAll(*decoder, 2304);
    // Requests smaller than a block hand out parts of it; the rest follows.
    for (const std::size_t request : {std::size_t{1}, std::size_t{100}, std::size_t{1500}, std::size_t{100000}}) {
        // Each pass starts from a decoder that has run to its end, so the rewind has to reset the
        // position as well as the overlap carried from block to block.
        decoder->rewind();
        EXPECT_EQ(decodeAll(*decoder, request), whole) << "request " << request;
    }
    EXPECT_EQ(decoder->status(), zvt::NogStatus::Ok);
}

TEST(NogRoundTripTest, ReadsNeverExceedTheRequestAndKeepWholeBlocks)
{
    const std::vector<std::int16_t> input = sineSweep(30000, 300, 3000, 9000);
    const std::vector<std::uint8_t> file = encode(NogChannels::Mono, input);
    const std::unique_ptr<zvt::NogDecoder> decoder = open(file);
    std::size_t total = 0;
    for (std::span<const float> piece = decoder->read(2304); !piece.empty(); piece = decoder->read(2304)) {
        EXPECT_LE(piece.size(), 2304U);
        // Output comes in blocks of 128, 576, 1024 or 1472 frames, never split at this request size.
        EXPECT_GT(piece.size(), 2304U - 1472U);
        total += piece.size();
        // Near the end a read may be short simply because the stream runs out. The loop therefore
        // stops once the rest could fit into one request, here from 27696 samples on.
        if (total + 2304 >= input.size())
            break;
    }
}

TEST(NogRoundTripTest, FormatWordAndChannels)
{
    const std::vector<std::int16_t> input(200, 0);
    const std::vector<std::uint8_t> monoFile = encode(NogChannels::Mono, input);
    const std::vector<std::uint8_t> stereoFile = encode(NogChannels::Stereo, input);
    const auto mono = open(monoFile);
    const auto stereo = open(stereoFile);
    // The rate fills the upper 16 bits, the channel count starts at bit 8, and the low byte is 4:
    // mono gives 0xAC440104 and stereo 0xAC440204.
    EXPECT_EQ(mono->formatWord(), (44100U << 16) | (1U << 8) | 4U);
    EXPECT_EQ(stereo->formatWord(), (44100U << 16) | (2U << 8) | 4U);
    // The same 200 samples make 100 frames in stereo, as the count is per channel.
    EXPECT_EQ(stereo->frameCount(), 100U);
}

}  // namespace
