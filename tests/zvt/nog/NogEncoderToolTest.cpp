// The encoder tool's input side (WAVE files, sample rates) and the nogenc program itself.
#include "NogTestSignals.h"

#include "PcmAudio.h"
#include "WaveReader.h"
#include "nog/NogFileInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace nogtest;
using Bytes = std::vector<std::uint8_t>;

// Appends the low bytes of the value, lowest first, as WAVE files store numbers. 44100 in four
// bytes becomes 44 AC 00 00 in hex; bits above the given size are dropped.
void put(Bytes& bytes, std::uint32_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(Bytes& bytes, std::string_view tag)
{
    for (const char c : tag)
        bytes.push_back(static_cast<std::uint8_t>(c));
}

// The defaults describe 16-bit mono PCM at 44100 Hz, so a test names only what it changes. In WAVE
// files tag 1 means integer PCM and tag 3 floating point.
struct WaveLayout {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
};

Bytes formatChunk(const WaveLayout& layout)
{
    Bytes chunk;
    putTag(chunk, "fmt ");
    // The size counts the fields that follow, not the tag or the size itself.
    put(chunk, 16, 4);
    put(chunk, layout.tag, 2);
    put(chunk, layout.channels, 2);
    put(chunk, layout.rate, 4);
    // Bytes per second, then bytes per frame. Stereo at 44100 Hz with 16 bits gives 176400 and 4.
    put(chunk, layout.rate * layout.channels * layout.bits / 8, 4);
    put(chunk, layout.channels * layout.bits / 8, 2);
    put(chunk, layout.bits, 2);
    return chunk;
}

Bytes dataChunk(std::span<const std::int16_t> samples)
{
    Bytes chunk;
    putTag(chunk, "data");
    put(chunk, static_cast<std::uint32_t>(2 * samples.size()), 4);
    // The cast to unsigned keeps the two's complement pattern, so -2 is stored as FE FF.
    for (const std::int16_t sample : samples)
        put(chunk, static_cast<std::uint16_t>(sample), 2);
    return chunk;
}

Bytes riff(const std::vector<Bytes>& chunks)
{
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes file;
    putTag(file, "RIFF");
    // The RIFF size covers "WAVE" and the chunks, but not the eight bytes in front of them.
    put(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

TEST(WaveReaderTest, ReadsPcmPastOtherChunks)
{
    const std::vector<std::int16_t> samples{1, -2, 300, -32768, 32767, 0};
    Bytes odd;
    putTag(odd, "LIST");
    // The size says 3 although four bytes follow, because RIFF pads odd chunks to an even length
    // without counting the pad. A reader that skipped only three bytes would look for the next tag
    // one byte too early.
    put(odd, 3, 4);
    odd.insert(odd.end(), {7, 7, 7, 0});  // odd size, padded
    const zvt::PcmAudio audio = zvt::WaveReader::read(riff({formatChunk({1, 2, 22050, 16}), odd, dataChunk(samples)}));
    EXPECT_EQ(audio.rate, 22050U);
    EXPECT_EQ(audio.channels, zvt::NogChannels::Stereo);
    EXPECT_EQ(audio.samples, samples);
    EXPECT_EQ(audio.frames(), 3U);
}

TEST(WaveReaderTest, KeepsTheWholeFramesOfACutDataChunk)
{
    Bytes file = riff({formatChunk({1, 2, 44100, 16}), dataChunk(std::vector<std::int16_t>{1, 2, 3, 4, 5, 6})});
    // Of the 12 data bytes 9 remain: two stereo frames of four bytes and one stray byte. The sizes
    // in the headers still promise 12.
    file.resize(file.size() - 3);
    EXPECT_EQ(zvt::WaveReader::read(file).samples, (std::vector<std::int16_t>{1, 2, 3, 4}));
}

TEST(WaveReaderTest, RejectsWhatItCannotEncode)
{
    const Bytes data = dataChunk(std::vector<std::int16_t>{1, 2});
    Bytes shortFormat = formatChunk({});
    // Sets the low size byte to 12 and cuts the chunk to its 8 header bytes plus 12, so the frame
    // size and the bit depth are gone.
    shortFormat[4] = 12;
    shortFormat.resize(20);
    // In order: an empty file, a wrong form type, no format chunk, no data chunk, floating point
    // samples, 8-bit samples, three channels, and a format chunk that is too short.
    for (const Bytes& file : {Bytes{}, Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'E', ' '}, riff({data}),
                              riff({formatChunk({})}), riff({formatChunk({3, 1, 44100, 32}), data}),
                              riff({formatChunk({1, 1, 44100, 8}), data}), riff({formatChunk({1, 3, 44100, 16}), data}),
                              riff({shortFormat, data})})
        EXPECT_THROW(zvt::WaveReader::read(file), zvt::WaveError);
}

TEST(PcmAudioTest, LowerRatesAreInterpolatedTo44100)
{
    const zvt::PcmAudio half{22050, zvt::NogChannels::Stereo, {0, 10, 100, -10}};
    // Interpolation runs within each channel: between frames (0, 10) and (100, -10) comes (50, 0).
    // The last frame has no successor and is repeated.
    EXPECT_EQ(half.at44100().samples, (std::vector<std::int16_t>{0, 10, 50, 0, 100, -10, 100, -10}));
    const zvt::PcmAudio quarter{11025, zvt::NogChannels::Mono, {0, 100}};
    EXPECT_EQ(quarter.at44100().samples, (std::vector<std::int16_t>{0, 25, 50, 75, 100, 100, 100, 100}));
    EXPECT_EQ(quarter.at44100().rate, 44100U);
    // Rates above 44100 are refused, not reduced.
    EXPECT_THROW((zvt::PcmAudio{48000, zvt::NogChannels::Mono, {0}}.at44100()), std::invalid_argument);
}

class NogencProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name in the path keeps the tests of one run out of each other's files.
        directory_ = std::filesystem::temp_directory_path() /
                     ("nogenc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // Runs nogenc through the shell and returns its exit code, or -1 when the shell did not exit
    // normally. Error output is discarded, so tests judge by code and files alone.
    int run(const std::string& arguments) const
    {
        const std::string command = std::string(CASINO_RUNTIME_DIR) + "/nogenc " + arguments + " 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string path(const char* name) const { return (directory_ / name).string(); }
    void write(const char* name, const Bytes& bytes) const
    {
        std::ofstream(path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path directory_;
};

TEST_F(NogencProgramTest, EncodesAWaveFileThatTheDecoderPlays)
{
    const std::vector<std::int16_t> sweep = sineSweep(22050, 100.0, 8000.0, 12000.0);
    write("in.wav", riff({formatChunk({1, 1, 22050, 16}), dataChunk(sweep)}));
    ASSERT_EQ(run("-q 6 " + path("in.wav") + " " + path("out.nog")), 0);

    const auto decoder = zvt::NogDecoder::open(zvt::NogFileInput::open(path("out.nog")));
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->channels(), zvt::NogChannels::Mono);
    const std::vector<float> decoded = decodeAll(*decoder);
    // The output is at 44100 Hz, so the reference is the input raised to that rate, not the 22050
    // Hz samples themselves.
    const zvt::PcmAudio original = zvt::PcmAudio{22050, zvt::NogChannels::Mono, sweep}.at44100();
    ASSERT_EQ(decoded.size(), original.samples.size());
    EXPECT_GT(snrDb(original.samples, decoded), 25.0);
    // Rewinding a file on disk goes back to its first packet.
    decoder->rewind();
    EXPECT_EQ(decodeAll(*decoder), decoded);
}

// Exit code 2 means a bad command line (a missing output path, a quality of 11 or one that is no
// number), and 1 means the input could not be used. The arguments are judged first: with a bad
// quality the unreadable input still gives 2.
TEST_F(NogencProgramTest, RefusesBadArgumentsAndBadInput)
{
    write("bad.wav", Bytes{'R', 'I', 'F', 'F'});
    EXPECT_EQ(run(path("bad.wav")), 2);
    EXPECT_EQ(run("-q 11 " + path("bad.wav") + " " + path("out.nog")), 2);
    EXPECT_EQ(run("-q x " + path("bad.wav") + " " + path("out.nog")), 2);
    EXPECT_EQ(run(path("bad.wav") + " " + path("out.nog")), 1);
    EXPECT_EQ(run(path("missing.wav") + " " + path("out.nog")), 1);
    // None of the failed runs may leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(path("out.nog")));
}

}  // namespace
