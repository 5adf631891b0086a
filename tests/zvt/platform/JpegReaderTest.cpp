/*
 * Tests the JPEG reader on files encoded in memory, both whole and damaged. Good files must give
 * opaque pixels close to the source colours, and everything else must give an empty result.
 */
#include "ImageFixtures.h"
#include "platform/JpegReader.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using zvt::platform::JpegReader;
using zvt::platform::Surface;
using zvt_test::Bytes;
using zvt_test::ImageFixtures;

// Greatest difference allowed per colour channel, since JPEG is lossy.
constexpr int kTolerance = 3;

// Alpha must be exactly 0xFF; blue, green and red are compared one by one within the tolerance.
void expectNear(std::uint32_t expected, std::uint32_t actual)
{
    EXPECT_EQ(actual >> 24, 0xFFU);
    for (int shift = 0; shift <= 16; shift += 8) {
        EXPECT_NEAR(static_cast<int>((expected >> shift) & 0xFF), static_cast<int>((actual >> shift) & 0xFF), kTolerance)
            << std::hex << expected << " vs " << actual;
    }
}

TEST(JpegReader, DecodesOpaquePixels)
{
    Surface picture = ImageFixtures::filled(32, 16, 0xFF3080C0);
    // The colours meet at column 16, a block boundary even with halved chroma, so each block is
    // flat. The pixels checked lie well away from that edge, where chroma upsampling could mix the
    // two.
    picture.fill({16, 0, 32, 16}, 0xFFE0E0E0);
    const std::optional<Surface> decoded = JpegReader::read(ImageFixtures::jpeg(picture));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 32);
    ASSERT_EQ(decoded->height(), 16);
    expectNear(0xFF3080C0, decoded->pixel(4, 8));
    expectNear(0xFFE0E0E0, decoded->pixel(28, 8));
}

// libjpeg by itself only warns when data runs out and fills in the rest, so the reader has to turn
// that into a refusal. Steps of 7 keep the test short.
TEST(JpegReader, RefusesTruncatedData)
{
    const Bytes whole = ImageFixtures::jpeg(ImageFixtures::filled(64, 64, 0xFF102030));
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_FALSE(JpegReader::read(std::span(whole).first(length))) << "length " << length;
    }
}

TEST(JpegReader, RefusesImagesBeyondTheSurfaceLimits)
{
    Bytes big = ImageFixtures::jpeg(ImageFixtures::filled(8, 8, 0xFF000000));
    // The baseline frame header (FF C0): length, precision, then height and width.
    for (std::size_t i = 0; i + 8 < big.size(); ++i) {
        // The height sits 5 bytes after the marker, high byte first: 0x2328 is 9000. The width
        // stays 8, so one side alone is over the limit.
        if (big[i] == 0xFF && big[i + 1] == 0xC0) {
            big[i + 5] = 0x23;  // height 9000
            big[i + 6] = 0x28;
            break;
        }
    }
    EXPECT_FALSE(JpegReader::read(big));
}

TEST(JpegReader, RefusesWhatIsNoJpeg)
{
    const Bytes text{'n', 'o', ' ', 'j', 'p', 'e', 'g'};
    EXPECT_FALSE(JpegReader::read(text));
}

}  // namespace
