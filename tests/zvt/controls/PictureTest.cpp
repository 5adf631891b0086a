/*
 * Checks that a picture's overlay is drawn beneath it, by reading back pixels of the composed
 * screen. One picture is fully transparent and the other opaque, so the same overlay shows through
 * the first and is hidden by the second.
 */
#include "ControlsTestSupport.h"
#include "gui/Picture.h"

#include <gtest/gtest.h>

namespace {

using zvt_test::Configuration;

constexpr std::uint32_t kRed = 0xFF0000FFU;    // 0xAABBGGRR
constexpr std::uint32_t kGreen = 0xFF00FF00U;
constexpr std::uint32_t kClear = 0x00000000U;

struct PictureTest : testing::Test, zvt_test::ControlsFixture {
    PictureTest()
    {
        picture("glass.png", 40, 20, kClear);
        picture("solid.png", 40, 20, kGreen);
        picture("mark.png", 10, 10, kRed);
    }
    // Loaded before the constructor body writes the image files, which is in time because the
    // pictures are only created inside the test.
    Configuration keys{directory,
                       {"t.glass.file=glass.png", "t.glass.Component.x=100", "t.glass.Component.y=50", "t.solid.file=solid.png",
                        "t.solid.Component.x=200", "t.solid.Component.y=50", "t.mark.file=mark.png"},
                       {"t"}};
};

TEST_F(PictureTest, TheOverlayLiesUnderThePictureAtItsTopLeft)
{
    zvt_test::Block felt({0, 0, 640, 480}, 0xFF205020U);
    screen.addChild(felt, 0);
    zvt::Picture glass("t.glass");
    zvt::Picture solid("t.solid");
    screen.addChild(glass, 1);
    screen.addChild(solid, 1);
    // Screen pixels are compared without an alpha byte, hence 24-bit values here and below.
    const std::uint32_t table = 0x205020U;
    EXPECT_EQ(pixel(130, 55), table);
    EXPECT_FALSE(glass.hasOverlay());
    glass.setOverlay("t.mark");
    solid.setOverlay("t.mark");
    EXPECT_EQ(glass.getSize(), (zvt::Size{40, 20}));  // the overlay does not size the picture
    // The mark covers x 100 to 109 of the glass, so 105 lies on it and 130 beside it.
    EXPECT_EQ(pixel(105, 55), 0x0000FFU);              // through the clear picture
    EXPECT_EQ(pixel(130, 55), table);                  // beside the overlay
    EXPECT_EQ(pixel(205, 55), 0x00FF00U);              // the solid picture covers it
    glass.clearOverlay();
    EXPECT_EQ(pixel(105, 55), table);
}

}  // namespace
