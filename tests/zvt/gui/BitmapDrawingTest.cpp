/*
 * Checks the drawing operations of bitmaps by reading back the pixels they leave: blending, keyed
 * copies, scaling, lines, text and nine-piece frames. The tests draw into small bitmaps and
 * compare single pixels or the bounding area of everything that changed. Destination alpha,
 * origin, bounds and clip are stacks on the target that affect the draws that follow, so a push
 * holds until its matching pop. Text is measured and drawn with the same null font argument, which
 * keeps expected sizes independent of the font's actual metrics.
 */
#include "GuiTestSupport.h"
#include "ImageFixtures.h"
#include "gui/Bitmap.h"
#include "gui/CompoundBitmap.h"

#include <gtest/gtest.h>

namespace {

using zvt::Bitmap;
using zvt::BitmapRole;
using zvt::ImageKind;
using zvt::Rect;
using zvt::TextAlignment;
using zvt::TextStyle;
using zvt::TextWrap;
using zvt_test::Configuration;
using zvt_test::DejaVuFonts;
using zvt_test::ImageFixtures;
using zvt_test::LogCapture;
using zvt_test::WorkingDirectory;

// A created bitmap filled with one pixel value, drawn with the rules of `kind`.
std::unique_ptr<Bitmap> solid(std::int32_t width, std::int32_t height, std::uint32_t pixel, ImageKind kind = ImageKind::Opaque)
{
    auto bitmap = std::make_unique<Bitmap>(width, height, kind);
    bitmap->surface().fill(bitmap->surface().bounds(), pixel);
    return bitmap;
}

// The area of pixels that differ from `background`.
Rect changedArea(const Bitmap& bitmap, std::uint32_t background)
{
    // Starts inside out, so the first differing pixel sets all four edges. If none differs it
    // stays that way and counts as empty.
    Rect area{bitmap.getWidth(), bitmap.getHeight(), 0, 0};
    for (std::int32_t y = 0; y < bitmap.getHeight(); ++y) {
        for (std::int32_t x = 0; x < bitmap.getWidth(); ++x) {
            // The top byte is masked off: a pixel whose alpha alone differs does not count as
            // changed.
            if ((bitmap.surface().pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                // Right and bottom are exclusive, hence the added 1.
                area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), std::max(area.bottom, y + 1)};
            }
        }
    }
    return area;
}

TEST(BitmapDrawing, ClipsAtTheTargetEdge)
{
    auto image = solid(100, 100, 0xFFFF0000);
    // Green on the right half only. Drawn at -50, that half lands on columns 0 to 49, so a draw
    // that moved the image to the edge instead of clipping it would show red.
    image->surface().fill({50, 0, 100, 100}, 0xFF00FF00);
    Bitmap target(640, 480, ImageKind::Opaque);
    target.draw(*image, -50, 0);
    EXPECT_EQ(target.surface().pixel(0, 0), 0xFF00FF00U);
    EXPECT_EQ(target.surface().pixel(49, 99), 0xFF00FF00U);
    EXPECT_EQ(target.surface().pixel(50, 0), 0U);
}

TEST(BitmapDrawing, BlendsByTheFixedPointRule)
{
    Bitmap target(4, 1, ImageKind::Opaque);
    // Half destination alpha weighs an opaque image by trunc(255 * 128) >> 8 = 127.
    target.pushDestinationAlpha(0.5F);
    target.draw(*solid(1, 1, 0xFFFFFFFF), 0, 0);
    // Without this pop the two draws below would be weighted by one half as well.
    target.popDestinationAlpha();
    EXPECT_EQ(target.surface().pixel(0, 0), 0x007F7F7FU);
    // A pixel of alpha 0 over black leaves every channel odd.
    target.draw(*solid(1, 1, 0x00FFFFFF, ImageKind::Alpha), 1, 0);
    EXPECT_EQ(target.surface().pixel(1, 0), 0x00010101U);
    // Full alpha gives 255/256 of the source (rounded down).
    target.draw(*solid(1, 1, 0xFF804020, ImageKind::Alpha), 2, 0);
    // In numbers: 128 * 255 / 256 is 127.5, cut to 0x7F; 64 gives 0x3F and 32 gives 0x1F.
    EXPECT_EQ(target.surface().pixel(2, 0), 0x007F3F1FU);
}

TEST(BitmapDrawing, KeepsTheTargetAlphaExceptOnTheBackBuffer)
{
    auto translucent = solid(1, 1, 0x80FFFFFF, ImageKind::Alpha);
    Bitmap canvas(1, 1, ImageKind::Alpha);
    canvas.surface().setPixel(0, 0, 0xC0000000);
    canvas.draw(*translucent, 0, 0);
    // The top byte is the alpha. The canvas keeps its own 0xC0, whatever alpha the drawn image
    // has.
    EXPECT_EQ(canvas.surface().pixel(0, 0) >> 24, 0xC0U);
    Bitmap backBuffer(1, 1, ImageKind::Opaque, BitmapRole::BackBuffer);
    backBuffer.surface().setPixel(0, 0, 0xC0000000);
    backBuffer.draw(*translucent, 0, 0);
    // The same draw on a back buffer clears that byte.
    EXPECT_EQ(backBuffer.surface().pixel(0, 0) >> 24, 0U);
}

TEST(BitmapDrawing, CopiesKeyedImagesWithoutTheirKey)
{
    auto keyed = solid(2, 1, 0xFF112233, ImageKind::Keyed);
    // A pixel of 0 is the key, so the target shows through there. The other pixel is copied whole,
    // including its top byte.
    keyed->surface().setPixel(1, 0, 0);
    Bitmap target(2, 1, ImageKind::Opaque);
    target.surface().fill(target.surface().bounds(), 0xFF999999);
    target.draw(*keyed, 0, 0);
    EXPECT_EQ(target.surface().pixel(0, 0), 0xFF112233U);
    EXPECT_EQ(target.surface().pixel(1, 0), 0xFF999999U);
}

TEST(BitmapDrawing, ScalesTheSoftwarePathByNearestNeighbour)
{
    auto image = solid(2, 1, 0xFF0000FF, ImageKind::Alpha);
    image->surface().setPixel(1, 0, 0xFF00FF00);
    Bitmap target(4, 2, ImageKind::Opaque);
    target.drawStretched(*image, 0, 0, 4, 2);
    // Each source pixel covers two of the four columns, with a hard edge between columns 1 and 2
    // and no mixing. The 0xFE is 255 * 255 / 256, the full-alpha blend rounded down.
    EXPECT_EQ(target.surface().pixel(1, 1), 0x000000FEU);
    EXPECT_EQ(target.surface().pixel(2, 0), 0x0000FE00U);
    EXPECT_EQ(target.surface().pixel(3, 1), 0x0000FE00U);
}

TEST(BitmapDrawing, StacksHoldThirtyTwoEntries)
{
    WorkingDirectory directory;
    LogCapture log(directory);
    Bitmap target(10, 10, ImageKind::Opaque);
    // Pushed origins add up, so 32 pushes of (1, 1) put the origin at (32, 32) and fill the stack.
    for (int i = 0; i < Bitmap::kStackDepth; ++i) {
        target.pushOrigin(1, 1);
    }
    EXPECT_FALSE(log.contains("pushOrigin"));
    // One push too many: it is logged and dropped, otherwise the origin would read (33, 33).
    target.pushOrigin(1, 1);
    EXPECT_EQ(target.origin(), (zvt::Point{32, 32}));
    // The message is checked in two pieces, leaving out what stands between the brackets.
    EXPECT_TRUE(log.contains("Nonfatal Error: zvt/src/Bitmap("));
    EXPECT_TRUE(log.contains(") : Frame: pushOrigin: m_originStackIndex >= Bitmap_STACKDEPTH"));
    // 32 pops match the 32 pushes that were accepted; the pop after them meets an empty stack and
    // returns (0, 0).
    for (int i = 0; i < Bitmap::kStackDepth; ++i) {
        target.popOrigin();
    }
    EXPECT_EQ(target.popOrigin(), (zvt::Point{0, 0}));
}

TEST(BitmapDrawing, ClipsAreCutByRectanglesInOriginCoordinates)
{
    Bitmap target(100, 100, ImageKind::Opaque);
    // Sets both the origin, to (10, 10), and the clip.
    target.pushBounds({10, 10, 60, 60});
    target.pushClipRectangle({-5, 20, 30, 200});
    // Moved by the origin, the rectangle becomes 5, 30, 40, 210; cut by the bounds, it is 10, 30,
    // 40, 60.
    EXPECT_EQ(target.clipRectangle(), (Rect{10, 30, 40, 60}));
    // In origin coordinates (-10, -10) is the target's corner, so the image would cover everything
    // if it were not clipped.
    target.draw(*solid(100, 100, 0xFFFFFFFF), -10, -10);
    EXPECT_EQ(changedArea(target, 0), (Rect{10, 30, 40, 60}));
    // The pop returns the clip that was in force, in target coordinates.
    EXPECT_EQ(target.popClipRectangle(), (Rect{10, 30, 40, 60}));
    target.popBounds();
    EXPECT_EQ(target.clipRectangle(), (Rect{0, 0, 100, 100}));
}

TEST(BitmapDrawing, DrawsLinesWithoutTheirEndPoint)
{
    Bitmap target(10, 10, ImageKind::Opaque);
    target.drawLine(1, 5, 6, 5, 0x0000FF, 1);  // 0xBBGGRR: red
    // Pixels 1 to 5 are set and the end point 6 is not; 6 here is the exclusive right edge.
    EXPECT_EQ(changedArea(target, 0), (Rect{1, 5, 6, 6}));
    EXPECT_EQ(target.surface().pixel(3, 5), 0x00FF0000U);
    Bitmap thick(10, 10, ImageKind::Opaque);
    // The points run from y 2 to 6. A pen of 3 adds one pixel on each side, which gives x 1 to 3
    // and y 1 to 7.
    thick.drawLine(2, 2, 2, 7, 0xFFFFFF, 3);
    // A square pen centred on each point of the line.
    EXPECT_EQ(changedArea(thick, 0), (Rect{1, 1, 4, 8}));
}

// The fonts are set up from the directory and so must be declared after it.
struct TextDrawingTest : testing::Test {
    WorkingDirectory directory;
    DejaVuFonts fonts{directory};
    Bitmap target{200, 100, ImageKind::Opaque};
    TextStyle style{0x00FFFFFF, 0x000000FF, 0x00FF0000, false, false, TextAlignment()};
};

TEST_F(TextDrawingTest, DoesNotDrawBelowFivePercentAlpha)
{
    target.pushDestinationAlpha(0.04F);
    target.drawText(nullptr, 10, 10, u"Casino", style);
    EXPECT_TRUE(changedArea(target, 0).isEmpty());
    // The second draw depends on this pop; at 0.04 it would be skipped like the first.
    target.popDestinationAlpha();
    target.drawText(nullptr, 10, 10, u"Casino", style);
    EXPECT_FALSE(changedArea(target, 0).isEmpty());
}

TEST_F(TextDrawingTest, AlignsALineAroundItsPoint)
{
    const zvt::Size size = zvt::FontManager::measureText(nullptr, u"Casino");
    style.alignment = TextAlignment(TextAlignment::RIGHT | TextAlignment::BOTTOM);
    // Makes the changed area the whole text box; without a background it would be only the pixels
    // of the letters.
    style.hasBackground = true;
    target.drawText(nullptr, 150, 80, u"Casino", style);
    // The background box is exactly the text's extent, ending at the point.
    EXPECT_EQ(changedArea(target, 0), (Rect{150 - size.width, 80 - size.height, 150, 80}));
}

TEST_F(TextDrawingTest, PlacesTextInARectangle)
{
    const Rect rect{20, 10, 180, 90};
    style.alignment = TextAlignment(TextAlignment::RIGHT | TextAlignment::MIDDLE);
    target.drawTextInRect(nullptr, rect, u"Casino", style, TextWrap::SingleLine);
    const Rect right = changedArea(target, 0);
    EXPECT_LE(right.right, rect.right);
    // No background is drawn here, so the area ends at the ink of the last letter, which may stop
    // a few pixels short of the edge.
    EXPECT_GE(right.right, rect.right - 3);
    // The middle of the rectangle is (10 + 90) / 2 = 50. The tolerance allows for letters that do
    // not fill their line evenly.
    EXPECT_NEAR((right.top + right.bottom) / 2, 50, 4);

    // A new bitmap, since the text drawn above would count in the changed area.
    Bitmap wrapped(200, 100, ImageKind::Opaque);
    style.alignment = TextAlignment(TextAlignment::LEFT | TextAlignment::TOP);
    wrapped.drawTextInRect(nullptr, {0, 0, 60, 100}, u"one two three four", style, TextWrap::Wrapped);
    const Rect block = changedArea(wrapped, 0);
    EXPECT_LE(block.right, 60);
    // At 60 pixels wide the words need more than two lines.
    EXPECT_GT(block.bottom, 2 * zvt::FontManager::measureText(nullptr, u"X").height);
}

TEST_F(TextDrawingTest, StopsLabelTextAtTheClipBottom)
{
    const std::int32_t lineHeight = zvt::FontManager::measureText(nullptr, u"X").height;
    // The clip ends two pixels into the second of the three lines.
    target.pushClipRectangle({0, 0, 200, lineHeight + 2});
    target.drawLabelText(nullptr, {0, 0, 200, 100}, u"first|second|third", style, TextWrap::Wrapped);
    target.popClipRectangle();
    EXPECT_LE(changedArea(target, 0).bottom, lineHeight + 2);
}

TEST(CompoundBitmapTest, DrawsNinePiecesStretchedBetweenTheCorners)
{
    WorkingDirectory directory;
    const std::pair<const char*, std::uint32_t> pieces[] = {
        {"nw.png", 0xFF100000}, {"n.png", 0xFF200000}, {"ne.png", 0xFF300000}, {"w.png", 0xFF400000}, {"c.png", 0xFF500000},
        {"e.png", 0xFF600000},  {"sw.png", 0xFF700000}, {"s.png", 0xFF800000}, {"se.png", 0xFF900000}};
    for (const auto& [name, pixel] : pieces) {
        std::vector<std::uint8_t> samples;
        for (int i = 0; i < 4; ++i) {
            // Only the red channel carries the piece's value, which is how the checks below tell
            // the nine pieces apart. Four samples fill a 2 by 2 image.
            samples.insert(samples.end(), {static_cast<std::uint8_t>(pixel >> 16), 0, 0});
        }
        ImageFixtures::write((directory.path() / name).string(),
                             ImageFixtures::encode(ImageFixtures::png(zvt::platform::PngImage::Layout::Rgb, 2, 2, samples)));
    }
    const Configuration configuration(
        directory,
        {"box.CompoundBitmap.northwest.file=nw.png", "box.CompoundBitmap.north.file=n.png",
         "box.CompoundBitmap.northeast.file=ne.png", "box.CompoundBitmap.west.file=w.png", "box.CompoundBitmap.center.file=c.png",
         "box.CompoundBitmap.east.file=e.png", "box.CompoundBitmap.southwest.file=sw.png", "box.CompoundBitmap.south.file=s.png",
         "box.CompoundBitmap.southeast.file=se.png"},
        {"box"});
    const zvt::CompoundBitmap box("box");
    EXPECT_EQ(box.insets(), (zvt::Insets{2, 2, 2, 2}));
    // Three columns of 2 pixels at their natural size.
    EXPECT_EQ(box.totalWidth(), 6);
    // Insets are counted only for the sides asked for, here top and right; left and bottom come
    // out as 0.
    EXPECT_EQ(box.getInsets(zvt::CompoundBitmap::NORTH | zvt::CompoundBitmap::EAST), (zvt::Insets{0, 2, 2, 0}));
    Bitmap target(20, 20, ImageKind::Opaque);
    // The frame covers x 2 to 11 and y 2 to 9. The corners keep their 2 by 2 pixels and the centre
    // is stretched to 6 by 4.
    target.drawCompound(box, 2, 2, 10, 8, zvt::CompoundBitmap::kAllPieces);
    const auto at = [&](std::int32_t x, std::int32_t y) { return target.surface().pixel(x, y) >> 16 & 0xFF; };
    EXPECT_EQ(at(2, 2), 0x10U);
    EXPECT_EQ(at(7, 2), 0x20U);
    EXPECT_EQ(at(11, 3), 0x30U);
    EXPECT_EQ(at(2, 6), 0x40U);
    EXPECT_EQ(at(7, 6), 0x50U);
    EXPECT_EQ(at(11, 6), 0x60U);
    EXPECT_EQ(at(2, 9), 0x70U);
    EXPECT_EQ(at(7, 9), 0x80U);
    EXPECT_EQ(at(11, 9), 0x90U);
    // The first column to the right of the frame, and below it the first row underneath, must stay
    // untouched.
    EXPECT_EQ(at(12, 9), 0U);
    EXPECT_EQ(at(11, 10), 0U);
}

}  // namespace
