// Damaged NOG files: the stream ends (or decodes to whatever the bits give) and the decoder never
// reads outside the file or a packet.
#include "NogTestSignals.h"

#include "nog/NogMemoryInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

using namespace nogtest;
using zvt::NogChannels;
using zvt::NogStatus;
using Bytes = std::vector<std::uint8_t>;

// Eight bytes: "NOG" with the channel digit, then the frame count with its lowest byte first. The
// count is in frames, so 20000 in stereo means 40000 samples.
Bytes header(std::uint32_t frames, NogChannels channels = NogChannels::Stereo)
{
    Bytes bytes{'N', 'O', 'G', channels == NogChannels::Stereo ? std::uint8_t{'2'} : std::uint8_t{'1'}};
    for (std::size_t i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(frames >> (8 * i)));
    return bytes;
}

// Sizes 1 to 255 take a single length byte. Others take a 0 and then two bytes, low one first: 300
// becomes 0, 0x2C, 0x01. An empty packet needs the long form too, because a lone 0 announces it.
void appendPacket(Bytes& file, std::span<const std::uint8_t> packet)
{
    if (packet.size() > 255 || packet.empty()) {
        file.insert(file.end(), {0, static_cast<std::uint8_t>(packet.size()), static_cast<std::uint8_t>(packet.size() >> 8)});
    } else {
        file.push_back(static_cast<std::uint8_t>(packet.size()));
    }
    file.insert(file.end(), packet.begin(), packet.end());
}

// Encoded once on first use and then shared, since many cases cut or patch a copy of it.
const Bytes& validFile()
{
    static const Bytes file = encode(NogChannels::Stereo, interleave(sineSweep(20000, 100, 8000, 12000), lowPassNoise(20000, 9, 12000)));
    return file;
}

struct Outcome {
    std::vector<float> samples;
    NogStatus status;
};

Outcome decode(const Bytes& file)
{
    const std::unique_ptr<zvt::NogDecoder> decoder = open(file);
    Outcome outcome{decodeAll(*decoder), NogStatus::Ok};
    // The status is taken only after the stream has been drained, because the damage shows up
    // while decoding. The Ok above merely fills the field until then.
    outcome.status = decoder->status();
    return outcome;
}

Bytes cut(std::size_t size)
{
    return {validFile().begin(), validFile().begin() + static_cast<std::ptrdiff_t>(size)};
}

Bytes garbage(NogChannels channels)
{
    std::mt19937 random(99);
    // The largest possible frame count makes sure that the data runs out before the count does.
    // The fixed seed gives the same bytes in each run.
    Bytes file = header(0xFFFFFFFF, channels);
    for (int i = 0; i < 4000; ++i)
        file.push_back(static_cast<std::uint8_t>(random()));
    return file;
}

// The file comes from a function, so listing the cases does not yet encode or build anything.
struct MalformedCase {
    const char* name;
    std::function<Bytes()> make;
    NogStatus status;
};

std::vector<MalformedCase> cases()
{
    return {
        {"no_header", [] { return cut(4); }, NogStatus::MissingHeader},
        {"truncated_header", [] { return cut(6); }, NogStatus::MissingHeader},
        {"no_packets", [] { return header(1000); }, NogStatus::MissingPackets},
        {"truncated_packet", [] { return cut(packetsOf(validFile())[5].offset + 7); }, NogStatus::TruncatedPacket},
        {"truncated_length",
         [] {
             Bytes file = header(5000);
             // The long form is announced, but only one of its two length bytes is there.
             file.insert(file.end(), {0, 20});
             return file;
         },
         NogStatus::TruncatedPacket},
        {"oversized_packet",
         [] {
             Bytes file = header(5000);
             // One byte above the limit of 1024. The packet's bytes are all present, so its size
             // alone must be what ends the stream.
             appendPacket(file, Bytes(1025, 0x55));
             return file;
         },
         NogStatus::OversizedPacket},
        {"huge_declared_length",
         [] {
             Bytes file = cut(packetsOf(validFile())[3].offset);
             // Declares 65535 bytes with three following. The packet is both too large and cut
             // off, and the size has to be judged first.
             file.insert(file.end(), {0, 0xFF, 0xFF, 1, 2, 3});
             return file;
         },
         NogStatus::OversizedPacket},
        {"huge_frame_count",
         [] {
             Bytes file = validFile();
             // Bytes 4 to 7 hold the frame count. The packets themselves stay whole, so the stream
             // ends between two packets, which counts as missing and not as truncated.
             std::fill_n(file.begin() + 4, 4, 0xFF);
             return file;
         },
         NogStatus::MissingPackets},
        {"zero_length_packets",
         [] {
             Bytes file = header(100000);
             // An empty packet is not an error in itself. The stream ends only because six of them
             // cannot supply 100000 frames.
             for (int i = 0; i < 6; ++i)
                 appendPacket(file, {});
             return file;
         },
         NogStatus::MissingPackets},
        {"garbage", [] { return garbage(NogChannels::Stereo); }, NogStatus::TruncatedPacket},
        {"garbage_mono", [] { return garbage(NogChannels::Mono); }, NogStatus::TruncatedPacket},
    };
}

class NogMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(NogMalformedTest, EndsTheStreamWithItsStatusAndFiniteSamples)
{
    const Outcome outcome = decode(GetParam().make());
    EXPECT_EQ(outcome.status, GetParam().status);
    for (const float sample : outcome.samples)
        ASSERT_TRUE(std::isfinite(sample));
}

INSTANTIATE_TEST_SUITE_P(Files, NogMalformedTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The cut falls three bytes into the tenth packet, counted from its length prefix. What was
// decoded before it must match the undamaged stream sample for sample.
TEST(NogMalformedFileTest, FramesBeforeTheDamageStand)
{
    const std::vector<float> full = decode(validFile()).samples;
    const Outcome truncated = decode(cut(packetsOf(validFile())[9].offset + 3));
    ASSERT_GT(truncated.samples.size(), 0U);
    ASSERT_LT(truncated.samples.size(), full.size());
    EXPECT_TRUE(std::equal(truncated.samples.begin(), truncated.samples.end(), full.begin()));
}

TEST(NogMalformedFileTest, ShortPacketsReadOnesPastTheirEnd)
{
    // Each packet cut short must decode as if it went on with 0xFF bytes: nothing of the
    // previous (longer) packet still in the buffer, nor of the file after it, may leak in.
    const Bytes& original = validFile();
    const std::vector<Packet> packets = packetsOf(original);
    Bytes shortened = header(20000);
    Bytes padded = header(20000);
    for (std::size_t i = 0; i < packets.size(); ++i) {
        const auto body = std::span(original).subspan(packets[i].offset + packets[i].prefix, packets[i].size);
        // Every third packet keeps a third of its bytes. With a body of 300, the first file gets
        // 100 bytes and the second the same 100 followed by 0xFF up to 308.
        const std::size_t keep = i % 3 == 2 ? body.size() / 3 : body.size();
        appendPacket(shortened, body.first(keep));
        Bytes filled(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(keep));
        filled.resize(body.size() + 8, 0xFF);
        appendPacket(padded, filled);
    }
    const Outcome a = decode(shortened);
    const Outcome b = decode(padded);
    EXPECT_EQ(a.status, NogStatus::Ok);
    ASSERT_EQ(a.samples.size(), 40000U);
    EXPECT_EQ(a.samples, b.samples);
}

// Rewinding must also clear the error: the second pass has to deliver the same samples again, not
// end at once. Without a complete header there is nothing to go back to, so the status stays.
TEST(NogMalformedFileTest, RewindAfterDamageStartsOverAndAMissingHeaderStaysEmpty)
{
    const Bytes damaged = cut(packetsOf(validFile())[5].offset + 7);
    const std::unique_ptr<zvt::NogDecoder> decoder = open(damaged);
    const std::vector<float> first = decodeAll(*decoder);
    EXPECT_EQ(decoder->status(), NogStatus::TruncatedPacket);
    decoder->rewind();
    EXPECT_EQ(decodeAll(*decoder), first);

    const Bytes shortHeader = cut(6);
    const std::unique_ptr<zvt::NogDecoder> headerless = open(shortHeader);
    headerless->rewind();
    EXPECT_TRUE(headerless->read(2304).empty());
    EXPECT_EQ(headerless->status(), NogStatus::MissingHeader);
}

// A wrong fourth byte or fewer than four bytes gives no decoder at all. A file with the right four
// bytes but an incomplete count does open, and reports the missing header through its status.
TEST(NogMalformedFileTest, OtherMagicIsNoNogFile)
{
    for (const Bytes& file : {Bytes{'N', 'O', 'G', '3', 0, 0, 0, 0}, Bytes{'R', 'I', 'F', 'F'}, Bytes{'N', 'O'}})
        EXPECT_EQ(open(file), nullptr);
}

}  // namespace
