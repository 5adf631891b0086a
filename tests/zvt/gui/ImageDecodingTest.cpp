/*
 * Checks how encoded pictures become 32-bit pixels, how bad files are reported and how loaded
 * images are shared. Fixtures are encoded in memory and either decoded directly or written to a
 * working directory and loaded by name. The expected values pin the three image kinds: opaque,
 * keyed, where one value marks the transparent pixels, and alpha, where each pixel keeps its own
 * opacity. The cache tests compare sizes before and after, because the cache is shared by the
 * whole process.
 */
#include "GuiTestSupport.h"
#include "ImageFixtures.h"
#include "gui/Bitmap.h"
#include "gui/ImageCache.h"
#include "gui/ImageDecoder.h"
#include "gui/PngConversion.h"

#include <gtest/gtest.h>

namespace {

using zvt::DecodedImage;
using zvt::DitherRequest;
using zvt::ImageDecoder;
using zvt::ImageKind;
using zvt::platform::PngImage;
using zvt::platform::RgbSample;
using zvt::platform::Surface;
using zvt_test::Bytes;
using zvt_test::ImageFixtures;
using zvt_test::LogCapture;
using zvt_test::WorkingDirectory;
using Layout = PngImage::Layout;

DecodedImage decode(const Bytes& bytes, DitherRequest dither = DitherRequest::Off)
{
    std::optional<DecodedImage> image = ImageDecoder::decode(bytes, "fixture", dither);
    // A failed decode is recorded and an empty image returned, so the caller's checks fail too
    // instead of reading an empty optional. ASSERT_TRUE could not be used in a function that
    // returns a value.
    EXPECT_TRUE(image);
    return image ? std::move(*image) : DecodedImage{};
}

std::vector<std::uint32_t> pixels(const DecodedImage& image)
{
    return {image.surface.pixels().begin(), image.surface.pixels().end()};
}

// Builds a picture one pixel high with one pixel per palette entry, so pixel i shows what became
// of entry i. The alpha list may be shorter than the colours; entries without a value count as
// opaque.
PngImage palette(std::vector<std::uint8_t> alpha, std::vector<RgbSample> colours)
{
    std::vector<std::uint8_t> indexes;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        indexes.push_back(static_cast<std::uint8_t>(i));
    }
    // Needs the number of colours, so it has to come before the list is moved away.
    PngImage image = ImageFixtures::png(Layout::Palette, static_cast<std::int32_t>(colours.size()), 1, indexes);
    image.palette = std::move(colours);
    image.paletteAlpha = std::move(alpha);
    return image;
}

TEST(PngConversionRules, PaletteAlphaThresholds)
{
    // Alpha up to 7 becomes fully transparent and is stored as 0, alpha from 248 becomes 255, and
    // 8 to 247 stay as they are. Opaque black ends as 0xFF000001.
    const DecodedImage image = decode(ImageFixtures::encode(
        palette({0, 7, 8, 247, 248, 255}, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {0, 0, 0}})));
    EXPECT_EQ(image.kind, ImageKind::Alpha);
    EXPECT_EQ(pixels(image), (std::vector<std::uint32_t>{0, 0, 0x08010203, 0xF7010203, 0xFF010203, 0xFF000001}));
}

TEST(PngConversionRules, PaletteWithOnlyTransparentAndOpaqueEntriesIsKeyedOnZero)
{
    // Alpha 3 counts as transparent and the second entry is opaque by default, so no partial
    // opacity is left and a key is enough. The key is 0, hence the black entry is moved to
    // 0xFF000001. Without any alpha the image is opaque.
    const DecodedImage image = decode(ImageFixtures::encode(palette({3}, {{9, 9, 9}, {0, 0, 0}})));
    EXPECT_EQ(image.kind, ImageKind::Keyed);
    EXPECT_EQ(image.key, 0U);
    EXPECT_EQ(pixels(image), (std::vector<std::uint32_t>{0, 0xFF000001}));
    EXPECT_EQ(decode(ImageFixtures::encode(palette({}, {{9, 9, 9}}))).kind, ImageKind::Opaque);
}

TEST(PngConversionRules, RgbTransparencyColourIsTheKey)
{
    PngImage rgb = ImageFixtures::png(Layout::Rgb, 2, 1, {255, 0, 255, 10, 20, 30});
    // The named colour supplies the key, and matching pixels are stored as the key with a zero top
    // byte. The other pixel, 10, 20, 30, becomes 0xFF0A141E.
    rgb.transparent = RgbSample{255, 0, 255};
    const DecodedImage keyed = decode(ImageFixtures::encode(rgb));
    EXPECT_EQ(keyed.kind, ImageKind::Keyed);
    EXPECT_EQ(keyed.key, 0x00FF00FFU);
    EXPECT_EQ(pixels(keyed), (std::vector<std::uint32_t>{0x00FF00FF, 0xFF0A141E}));

    PngImage grey = ImageFixtures::png(Layout::Grey, 2, 1, {0, 200});
    EXPECT_EQ(pixels(decode(ImageFixtures::encode(grey))), (std::vector<std::uint32_t>{0xFF000000, 0xFFC8C8C8}));
}

TEST(PngConversionRules, RgbaIsOpaqueKeyedOrAlpha)
{
    const DecodedImage opaque = decode(ImageFixtures::encode(ImageFixtures::png(Layout::Rgba, 1, 1, {1, 2, 3, 255})));
    EXPECT_EQ(opaque.kind, ImageKind::Opaque);
    EXPECT_EQ(pixels(opaque), (std::vector<std::uint32_t>{0xFF010203}));

    // Transparent pixels all take the value of the first one, the key.
    const DecodedImage keyed = decode(ImageFixtures::encode(
        ImageFixtures::png(Layout::Rgba, 3, 1, {1, 2, 3, 255, 7, 8, 9, 0, 4, 5, 6, 0})));
    EXPECT_EQ(keyed.kind, ImageKind::Keyed);
    EXPECT_EQ(keyed.key, 0x00070809U);
    EXPECT_EQ(pixels(keyed), (std::vector<std::uint32_t>{0xFF010203, 0x00070809, 0x00070809}));

    // One alpha of 128 is enough to make this an alpha image. No key is needed then, and the
    // transparent pixel keeps its own colour, 4, 5, 6.
    const DecodedImage alpha = decode(ImageFixtures::encode(ImageFixtures::png(Layout::Rgba, 2, 1, {1, 2, 3, 128, 4, 5, 6, 0})));
    EXPECT_EQ(alpha.kind, ImageKind::Alpha);
    EXPECT_EQ(pixels(alpha), (std::vector<std::uint32_t>{0x80010203, 0x00040506}));
}

Bytes greyMask(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> values)
{
    return ImageFixtures::encode(ImageFixtures::png(Layout::Grey, width, height, std::move(values)));
}

TEST(CombinedImages, JpegColoursTakeTheMaskAsAlpha)
{
    // Opaque black is the hard case, as its colour bits equal the key 0 that marks the transparent
    // pixels.
    const Bytes colour = ImageFixtures::jpeg(ImageFixtures::filled(2, 1, 0xFF000000));
    const DecodedImage keyed = decode(ImageFixtures::combined("JPNG", colour, greyMask(2, 1, {0, 255})));
    EXPECT_EQ(keyed.kind, ImageKind::Keyed);
    // Transparent pixels become 0, opaque black is lifted off the key.
    EXPECT_EQ(pixels(keyed), (std::vector<std::uint32_t>{0, 0xFF000001}));

    const DecodedImage alpha = decode(ImageFixtures::combined("JPNG", colour, greyMask(2, 1, {0, 100})));
    EXPECT_EQ(alpha.kind, ImageKind::Alpha);
    // A mask value of 100 is neither transparent nor opaque, so it reaches the top byte unchanged.
    EXPECT_EQ(alpha.surface.pixel(1, 0) >> 24, 100U);
}

TEST(CombinedImages, PngColoursTakeTheMaskAsAlpha)
{
    const Bytes colour = ImageFixtures::encode(ImageFixtures::png(Layout::Rgb, 2, 1, {10, 20, 30, 40, 50, 60}));
    // A mask of nothing but 255 leaves nothing transparent, so the result is opaque despite having
    // a mask.
    const DecodedImage image = decode(ImageFixtures::combined("PPNG", colour, greyMask(2, 1, {255, 255})));
    EXPECT_EQ(image.kind, ImageKind::Opaque);
    EXPECT_EQ(pixels(image), (std::vector<std::uint32_t>{0xFF0A141E, 0xFF28323C}));
}

TEST(Dithering, ReducesChannelsToFiveBitsByErrorDiffusion)
{
    // 40 x 40 of 0x040404: every low three bits go, and the carried error lifts some pixels.
    std::vector<std::uint8_t> samples(40 * 40 * 3, 4);
    const Bytes file = ImageFixtures::encode(ImageFixtures::png(Layout::Rgb, 40, 40, samples));
    const DecodedImage dithered = decode(file, DitherRequest::On);
    int lifted = 0;
    for (const std::uint32_t pixel : pixels(dithered)) {
        EXPECT_EQ(pixel & 0x070707U, 0U);
        EXPECT_EQ(pixel >> 24, 0xFFU);
        // Since 4 is half of the step of 8, roughly half of the 1600 pixels should be lifted,
        // about 800. The wide bounds below allow for how the error spreads at the edges.
        lifted += (pixel & 0xFF) == 8 ? 1 : 0;
    }
    EXPECT_GT(lifted, 300);
    EXPECT_LT(lifted, 1300);
    EXPECT_EQ(decode(file, DitherRequest::Off).surface.pixel(5, 5), 0xFF040404U);

    // At most 1024 pixels stay as they are.
    const Bytes small = ImageFixtures::encode(ImageFixtures::png(Layout::Rgb, 32, 32, std::vector<std::uint8_t>(32 * 32 * 3, 4)));
    EXPECT_EQ(decode(small, DitherRequest::On).surface.pixel(5, 5), 0xFF040404U);
}

struct ReportedFailure {
    std::string name;
    Bytes bytes;
    std::string report;
};

TEST(ImageDecoderReports, RefusesBadFilesWithTheirReport)
{
    WorkingDirectory directory;
    const Bytes png = ImageFixtures::encode(ImageFixtures::png(Layout::Rgb, 2, 1, {1, 2, 3, 4, 5, 6}));
    const Bytes jpeg = ImageFixtures::jpeg(ImageFixtures::filled(2, 1, 0xFF000000));
    Bytes offsetBeyondEnd = ImageFixtures::combined("JPNG", jpeg, greyMask(2, 1, {0, 255}));
    // Changing this one byte of the header must be enough to have the file refused as invalid.
    offsetBeyondEnd[7] = 0x7F;
    // The last two cases hold parts that are valid by themselves but do not fit together: a mask 3
    // pixels wide for a picture of 2, and a mask in RGB where grey is needed.
    const std::vector<ReportedFailure> cases = {
        {"picture.gif", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, ": picture.gif is neither jpg, png, nor jpng."},
        {"short.png", Bytes(png.begin(), png.end() - 20), ": short.png is invalid."},
        {"short.jpg", Bytes(jpeg.begin(), jpeg.end() - 20), ": short.jpg is invalid."},
        {"beyond.jpng", offsetBeyondEnd, ": beyond.jpng is invalid."},
        {"sized.jpng", ImageFixtures::combined("JPNG", jpeg, greyMask(3, 1, {0, 255, 0})), ": sized.jpng is invalid."},
        {"colourmask.ppng", ImageFixtures::combined("PPNG", png, png), ": colourmask.ppng is invalid."},
    };
    for (const ReportedFailure& failure : cases) {
        // Opened anew for each case and closed at the end of the turn.
        LogCapture log(directory);
        ImageFixtures::write((directory.path() / failure.name).string(), failure.bytes);
        EXPECT_FALSE(ImageDecoder::load(failure.name, DitherRequest::Off)) << failure.name;
        EXPECT_TRUE(log.contains("Nonfatal Error: zvt/src/Bitmap(")) << failure.name;
        EXPECT_TRUE(log.contains(failure.report)) << log.text();
    }
    LogCapture log(directory);
    EXPECT_FALSE(ImageDecoder::load("absent.png", DitherRequest::Off));
    // An empty name also yields no image but must stay silent; the last check makes sure that no
    // report with an empty name was written.
    EXPECT_FALSE(ImageDecoder::load("", DitherRequest::Off));
    EXPECT_TRUE(log.contains(") :  couldn't load absent.png"));
    EXPECT_EQ(log.text().find("couldn't load \n"), std::string::npos);
}

TEST(ImageCacheSharing, SharesAnImageByFileNameWhateverTheCase)
{
    WorkingDirectory directory;
    ImageFixtures::write((directory.path() / "Pic.png").string(),
                         ImageFixtures::encode(ImageFixtures::png(Layout::Rgb, 2, 2, std::vector<std::uint8_t>(12, 50))));
    // Other tests may have left images in the cache, so the counts are taken relative to this
    // value.
    const std::size_t before = zvt::ImageCache::size();
    auto first = std::make_unique<zvt::Bitmap>("pic.png");
    {
        const zvt::Bitmap second("PIC.PNG");
        // Equal addresses prove that both bitmaps use one surface, though neither name matches the
        // spelling on disk. The cache grows by one entry, not two.
        EXPECT_EQ(&first->surface(), &second.surface());
        EXPECT_EQ(zvt::ImageCache::size(), before + 1);
    }
    EXPECT_EQ(first->getWidth(), 2);
    zvt::Bitmap target(4, 4, ImageKind::Opaque);
    target.draw(*first, 1, 1);
    // Drawn at 1, 1, the 2 by 2 picture ends at pixel 2, 2, and the sample 50 is 0x32 in each
    // channel.
    EXPECT_EQ(target.surface().pixel(2, 2), 0xFF323232U);
    // The last user is gone, so the entry must leave the cache with it.
    first.reset();
    EXPECT_EQ(zvt::ImageCache::size(), before);
}

TEST(ImageCacheSharing, AMissingImageIsEmptyAndDrawsNothing)
{
    WorkingDirectory directory;
    LogCapture log(directory);
    // Construction succeeds without the file and gives an image of size 0 by 0, so drawing it has
    // to leave the target untouched.
    const zvt::Bitmap missing("nowhere.png");
    EXPECT_EQ(missing.getSize(), (zvt::Size{0, 0}));
    EXPECT_FALSE(missing.hasImage());
    zvt::Bitmap target(2, 2, ImageKind::Opaque);
    target.draw(missing, 0, 0);
    EXPECT_EQ(target.surface().pixel(0, 0), 0U);
}

}  // namespace
