/*
 * Decodes sound files built in memory and compares the samples with values known in advance. Each
 * test writes its bytes to disk, lets the factory choose a source from the opened file, and reads
 * that source chunk by chunk until an empty one. Damaged or unsupported input has two accepted
 * outcomes, depending on the case: no source at all, or a source that delivers no samples or an
 * unmixable format.
 */
#include "AudioFixtures.h"

#include "NogEncoder.h"
#include "WorkingDirectory.h"
#include "audio/AudioSourceFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using audiotest::Bytes;

struct Decoded {
    zvt::AudioFormat format;
    std::vector<float> samples;  // interleaved, in the 16-bit scale
};

class DecoderTest : public ::testing::Test {
protected:
    std::unique_ptr<zvt::AudioSource> open(const Bytes& bytes)
    {
        audiotest::writeFile("sound.bin", bytes);
        auto file = zvt::AudioFile::open("sound.bin");
        return file ? zvt::AudioSourceFactory::create(std::move(file)) : nullptr;
    }

    // Requests and chunk sizes count frames, so the samples to copy are frames × channels.
    // Whatever is not 16-bit is read as float, so an eight-bit source must not be passed in.
    static Decoded readAll(zvt::AudioSource& source, std::size_t request = 1000)
    {
        Decoded out{source.format(), {}};
        for (zvt::AudioChunk chunk = source.read(request); !chunk.empty(); chunk = source.read(request)) {
            EXPECT_LE(chunk.frames, request);
            const std::size_t count = chunk.frames * out.format.channels;
            for (std::size_t i = 0; i < count; ++i) {
                out.samples.push_back(out.format.sampleCode == zvt::audioformat::kSampleInt16
                                          ? static_cast<const std::int16_t*>(chunk.samples)[i]
                                          : static_cast<const float*>(chunk.samples)[i]);
            }
        }
        return out;
    }

    Decoded decode(const Bytes& bytes, std::size_t request = 1000)
    {
        auto source = open(bytes);
        EXPECT_NE(source, nullptr);
        // A missing source has already been recorded as a failure; the empty result lets the test
        // go on without a null dereference.
        return source ? readAll(*source, request) : Decoded{};
    }

    zvt_test::WorkingDirectory directory;
};

std::vector<float> asFloats(std::span<const std::int16_t> samples) { return {samples.begin(), samples.end()}; }

TEST_F(DecoderTest, PcmWaveDeliversItsSamplesInRequestedPiecesAndAgainAfterRewind)
{
    std::vector<std::int16_t> samples(2 * 5000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Runs through the whole 16-bit range: -32768, -32761 and so on up to 32766 at i = 9362,
        // then wraps to -32763.
        samples[i] = static_cast<std::int16_t>(i * 7 % 65536 - 32768);
    }
    auto source = open(audiotest::pcmWave(22050, 2, samples));
    ASSERT_NE(source, nullptr);
    // The word holds the rate from bit 16 up, the channels from bit 8 and the sample code in the
    // low byte. The operands are unsigned because 44100 << 16 does not fit a signed 32-bit int.
    EXPECT_EQ(source->format().word(), (22050u << 16) | (2u << 8) | 2u);
    // Neither 777 nor 4096 divides the 5000 frames, so both readings end with a partial chunk (338
    // and 904 frames).
    const Decoded first = readAll(*source, 777);
    EXPECT_EQ(first.samples, asFloats(samples));
    source->rewind();
    EXPECT_EQ(readAll(*source, 4096).samples, asFloats(samples));
}

TEST_F(DecoderTest, PcmWaveWithDataCutShortDeliversWhatIsThere)
{
    const std::vector<std::int16_t> samples{1, 2, 3, 4, 5, 6, 7, 8};
    Bytes bytes = audiotest::pcmWave(44100, 1, samples);
    // The header still promises 16 bytes where 11 remain; the odd byte makes no sample.
    bytes.resize(bytes.size() - 5);  // three whole samples and half of one are gone
    EXPECT_EQ(decode(bytes).samples, (std::vector<float>{1, 2, 3, 4, 5}));
}

TEST_F(DecoderTest, EveryTruncationOfAWaveHeaderDeliversNothing)
{
    const std::vector<std::int16_t> samples(16, 1000);
    const Bytes whole = audiotest::pcmWave(44100, 1, samples);
    // 44 bytes are the complete header: 12 for RIFF, 24 for "fmt " and 8 for the "data" chunk's
    // own header. Even the longest cut therefore holds no sample.
    for (std::size_t size = 4; size <= 44; ++size) {
        SCOPED_TRACE(size);
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        auto source = open(cut);
        if (source) {
            EXPECT_TRUE(readAll(*source).samples.empty());
        }
    }
}

TEST_F(DecoderTest, EightBitAndUnknownWaveFormatsAreNotMixed)
{
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    auto eightBit = open(audiotest::eightBitWave(44100, bytes));
    ASSERT_NE(eightBit, nullptr);
    EXPECT_EQ(eightBit->format().sampleCode, 1u);
    EXPECT_FALSE(eightBit->format().isMixable());
    EXPECT_EQ(open(audiotest::waveWithTag(3)), nullptr);
}

TEST_F(DecoderTest, ImaAdpcmMonoFollowsTheStepTableLowNibbleFirst)
{
    // Header: sample 0, step index 0; then nibbles 7 (up) and later F (down).
    Bytes block{0, 0, 0, 0, 0x77, 0x77, 0xFF};
    // Three data bytes give six nibbles, and the header's sample makes seven. For step 7, nibble 7
    // adds 7 + 3 + 1 + 0 = 11 and moves the step index up by 8; F does the same downwards.
    const Decoded decoded = decode(audiotest::adpcmWave(1, 7, 7, block, 0));
    // 7: +11 (step 7), +30 (step 16), +63 (step 34), +136 (step 73); F: -293 (step 157), -631 (step 337)
    EXPECT_EQ(decoded.samples, (std::vector<float>{0, 11, 41, 104, 240, -53, -684}));
}

TEST_F(DecoderTest, ImaAdpcmStereoAlternatesFourByteGroupsPerChannel)
{
    // Two headers of four bytes and one group of four per channel fill the 16 bytes: 1 + 8 samples
    // for each channel, 18 in all.
    Bytes block{0x10, 0, 0, 0, 0, 0, 0, 0};  // channel 0 starts at 16, channel 1 at 0
    block.insert(block.end(), {0, 0, 0, 0});              // channel 0: eight nibbles 0
    block.insert(block.end(), {0x77, 0x77, 0x77, 0x77});  // channel 1: eight nibbles 7
    const Decoded decoded = decode(audiotest::adpcmWave(2, 16, 9, block, 0));
    ASSERT_EQ(decoded.samples.size(), 18u);
    const std::vector<float> right{0, 11, 41, 104, 240};
    for (std::size_t i = 0; i < right.size(); ++i) {
        EXPECT_EQ(decoded.samples[2 * i], 16.0f) << i;  // nibble 0 adds step >> 3, which is 0 for step 7
        EXPECT_EQ(decoded.samples[2 * i + 1], right[i]) << i;
    }
}

TEST_F(DecoderTest, ImaAdpcmFrameCountComesFromFactOrTheDataSize)
{
    // A block of 36 bytes has a header of 4 and 64 nibbles, hence 65 samples. The "fact" count of
    // 100 ends 35 samples into the second block.
    Bytes data(3 * 36 + 10, 0x00);  // three whole blocks of 65 samples and a short one
    EXPECT_EQ(decode(audiotest::adpcmWave(1, 36, 65, data, 100)).samples.size(), 100u);
    // Without "fact": 3 × 65 + 10, the short block padded with zeros.
    const Decoded counted = decode(audiotest::adpcmWave(1, 36, 65, data, 0));
    EXPECT_EQ(counted.samples.size(), 205u);
}

TEST_F(DecoderTest, ImaAdpcmWithImpossibleBlockLayoutDeliversNothing)
{
    const Bytes data(64, 0x11);
    // decode() expects a source, so these files do open; only reading them yields nothing.
    EXPECT_TRUE(decode(audiotest::adpcmWave(1, 36, 200, data, 0)).samples.empty());  // 65 at most
    EXPECT_TRUE(decode(audiotest::adpcmWave(2, 4, 1, data, 0)).samples.empty());     // no room for headers
}

TEST_F(DecoderTest, Mp3SkipsTheDecoderDelayAndHonoursAFactHeader)
{
    const Decoded plain = decode(audiotest::silentMp3(10, 44100), 2304);
    EXPECT_EQ(plain.format.word(), (44100u << 16) | (2u << 8) | 4u);
    EXPECT_EQ(plain.samples.size(), 2 * (10 * 1152 - 1105u));
    for (const float sample : plain.samples) {
        ASSERT_EQ(sample, 0.0f);
    }
    // The header's skip replaces the default 1105 frames, even when it is 0. A play count of 0
    // sets no limit: 11520 - 152 = 11368 frames.
    EXPECT_EQ(decode(audiotest::factMp3(10, 0, 3000), 2304).samples.size(), 2 * 3000u);
    EXPECT_EQ(decode(audiotest::factMp3(10, 152, 0), 2304).samples.size(), 2 * (10 * 1152 - 152u));
}

TEST_F(DecoderTest, Mp3RateFollowsTheStreamAndGarbageDeliversNothing)
{
    EXPECT_EQ(decode(audiotest::silentMp3(4, 48000)).format.rate, 48000u);
    const Bytes garbage(5000, 0x5A);
    const Decoded nothing = decode(garbage);
    EXPECT_TRUE(nothing.samples.empty());
    EXPECT_FALSE(nothing.format.isMixable());
}

TEST_F(DecoderTest, NogFileIsDecodedToItsExactFrameCount)
{
    std::vector<std::int16_t> tone(12345);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / 44100));
    }
    const zvt::NogEncoder encoder(zvt::NogChannels::Mono, zvt::NogEncoder::kNormalQuality);
    const Decoded decoded = decode(encoder.encode(tone), 2304);
    EXPECT_EQ(decoded.format.word(), (44100u << 16) | (1u << 8) | 4u);
    // The length is odd, so padding to an even block size would show. It must match before the
    // loop below indexes both vectors.
    ASSERT_EQ(decoded.samples.size(), tone.size());
    double error = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        error = std::max(error, static_cast<double>(std::abs(decoded.samples[i] - tone[i])));
    }
    // The coding is lossy, so only the largest error is bounded, at a quarter of the tone's
    // amplitude of 8000. Silence would miss by about 8000.
    EXPECT_LT(error, 2000.0);
}

}  // namespace
