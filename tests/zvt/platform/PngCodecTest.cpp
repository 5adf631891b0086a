/*
 * Tests the PNG reader and writer, mostly on the small images made by sample. Each layout has to
 * survive writing and reading unchanged, while forms that PngImage cannot hold are made with
 * libpng and must arrive converted. The remaining tests damage encoded files or image fields and
 * expect an empty result, except for padding after the end, which is accepted.
 */
#include "ImageFixtures.h"
#include "platform/PngReader.h"
#include "platform/PngWriter.h"

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

namespace {

using zvt::platform::PngImage;
using zvt::platform::PngReader;
using zvt::platform::RgbSample;
using zvt_test::Bytes;
using zvt_test::ImageFixtures;
using Layout = PngImage::Layout;

// Makes a consistent 3 x 2 image that also carries the transparency its layout allows.
PngImage sample(Layout layout)
{
    PngImage image = ImageFixtures::png(layout, 3, 2, {});
    for (std::size_t i = 0; i < 6 * image.bytesPerPixel(); ++i) {
        // The step of 37 gives varied bytes. Palette samples are indices and must stay below the
        // three entries: the remainder makes them 0, 1, 2, 0, 1, 2.
        image.samples.push_back(static_cast<std::uint8_t>(i * 37 % (layout == Layout::Palette ? 3 : 256)));
    }
    if (layout == Layout::Palette) {
        image.palette = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
        // One alpha value fewer than colours: PNG allows this and treats the rest as opaque. The
        // round trip expects two values back, not a padded list.
        image.paletteAlpha = {0, 128};
    } else if (layout != Layout::Rgba) {
        // Grey samples are 0, 37, 74 and so on, so the third pixel has the transparent value; the
        // RGB colour occurs in no pixel.
        image.transparent = layout == Layout::Grey ? RgbSample{74, 74, 74} : RgbSample{1, 2, 3};
    }
    return image;
}

// EXPECT rather than ASSERT, so one run reports every field that differs.
void expectSameImage(const PngImage& expected, const PngImage& actual)
{
    EXPECT_EQ(expected.layout, actual.layout);
    EXPECT_EQ(expected.width, actual.width);
    EXPECT_EQ(expected.height, actual.height);
    EXPECT_EQ(expected.samples, actual.samples);
    EXPECT_EQ(expected.palette, actual.palette);
    EXPECT_EQ(expected.paletteAlpha, actual.paletteAlpha);
    EXPECT_EQ(expected.transparent, actual.transparent);
}

class PngRoundTrip : public testing::TestWithParam<Layout> {};

// The layout must come back too, so the reader may not expand a palette or grey image to RGB.
TEST_P(PngRoundTrip, ReadsBackWhatWasWritten)
{
    const PngImage image = sample(GetParam());
    const std::optional<PngImage> read = PngReader::read(ImageFixtures::encode(image));
    ASSERT_TRUE(read);
    expectSameImage(image, *read);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, PngRoundTrip, testing::Values(Layout::Palette, Layout::Grey, Layout::Rgb, Layout::Rgba));

TEST(PngReader, WidensNarrowAndWideSamples)
{
    // 4-bit grey 0, 5, 15 with 5 transparent: widened as 0, 85, 255.
    const Bytes narrow = ImageFixtures::rawPng(PNG_COLOR_TYPE_GRAY, 4, 3, 1, {{0x05, 0xF0}}, {5});
    const std::optional<PngImage> grey = PngReader::read(narrow);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->layout, Layout::Grey);
    EXPECT_EQ(grey->samples, (std::vector<std::uint8_t>{0, 85, 255}));
    // The transparent value has to be widened just like the samples, or it would no longer match
    // the pixel it marks.
    EXPECT_EQ(grey->transparent, (RgbSample{85, 85, 85}));

    // 16-bit RGB keeps the high byte of each sample and of the transparent colour.
    const Bytes wide = ImageFixtures::rawPng(PNG_COLOR_TYPE_RGB, 16, 1, 1, {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}},
                                             {0x1234, 0x5678, 0x9ABC});
    const std::optional<PngImage> rgb = PngReader::read(wide);
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->samples, (std::vector<std::uint8_t>{0x12, 0x56, 0x9A}));
    EXPECT_EQ(rgb->transparent, (RgbSample{0x12, 0x56, 0x9A}));

    // Grey with alpha becomes RGBA.
    const Bytes greyAlpha = ImageFixtures::rawPng(PNG_COLOR_TYPE_GRAY_ALPHA, 8, 1, 1, {{200, 100}});
    const std::optional<PngImage> rgba = PngReader::read(greyAlpha);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->layout, Layout::Rgba);
    // The grey value is repeated for red, green and blue, and alpha follows unchanged.
    EXPECT_EQ(rgba->samples, (std::vector<std::uint8_t>{200, 200, 200, 100}));
}

// The longest prefixes lack only part of the closing IEND chunk, so complete pixel data alone is
// not enough.
TEST(PngReader, RefusesEveryTruncation)
{
    const Bytes whole = ImageFixtures::encode(sample(Layout::Rgba));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(PngReader::read(std::span(whole).first(length))) << "length " << length;
    }
}

// The reader has to stop at the end of the image instead of treating the extra bytes as a broken
// chunk.
TEST(PngReader, IgnoresBytesAfterTheImage)
{
    Bytes padded = ImageFixtures::encode(sample(Layout::Rgb));
    padded.insert(padded.end(), 100, 0xEE);
    EXPECT_TRUE(PngReader::read(padded));
}

TEST(PngReader, RefusesCorruptData)
{
    Bytes corrupt = ImageFixtures::encode(sample(Layout::Rgb));
    corrupt[corrupt.size() / 2] ^= 0xFF;  // breaks a checksum
    EXPECT_FALSE(PngReader::read(corrupt));
}

TEST(PngReader, RefusesImagesBeyondTheSurfaceLimits)
{
    // Header sizes patched after encoding (with a valid checksum): 9000 x 1 exceeds a side, 4096 x 2048 the pixel count.
    for (const auto& [width, height] : {std::pair{9000U, 1U}, std::pair{4096U, 2048U}}) {
        Bytes big = ImageFixtures::encode(sample(Layout::Grey));
        const std::uint32_t size[] = {width, height};
        for (int field = 0; field < 2; ++field) {
            for (int byte = 0; byte < 4; ++byte) {
                // After the 8-byte signature and the chunk's length and type, the width is at byte
                // 16 and the height at 20, both big-endian: 9000 is 00 00 23 28.
                big[16 + 4 * field + byte] = static_cast<std::uint8_t>(size[field] >> (24 - 8 * byte));
            }
        }
        // The header's checksum covers its type and data.
        const uLong crc = crc32(0, big.data() + 12, 17);
        for (int byte = 0; byte < 4; ++byte) {
            big[29 + byte] = static_cast<std::uint8_t>(crc >> (24 - 8 * byte));
        }
        EXPECT_FALSE(PngReader::read(big)) << width << " x " << height;
    }
}

TEST(PngWriter, RefusesInconsistentImages)
{
    // An RGB image of 3 x 2 needs 18 samples; this one has 17.
    PngImage shortSamples = sample(Layout::Rgb);
    shortSamples.samples.pop_back();
    EXPECT_FALSE(zvt::platform::PngWriter::encode(shortSamples));
    // The samples are still indices here, but there are no colours left for them to refer to.
    PngImage noPalette = sample(Layout::Palette);
    noPalette.palette.clear();
    EXPECT_FALSE(zvt::platform::PngWriter::encode(noPalette));
}

}  // namespace
