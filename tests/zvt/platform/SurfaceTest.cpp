/*
 * Checks Surface on small images: stretched and keyed copies, clipped fills and the size limits.
 * numbered() supplies the source pixels for the copies.
 */
#include "platform/Surface.h"

#include <gtest/gtest.h>

namespace {

using zvt::Rect;
using zvt::platform::Surface;

// Pixel values are y * 16 + x + 1, so they are distinct up to 16 columns and differ from 0, the
// value of an unpainted pixel.
Surface numbered(std::int32_t width, std::int32_t height)
{
    Surface surface(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            surface.setPixel(x, y, static_cast<std::uint32_t>(y * 16 + x + 1));
        }
    }
    return surface;
}

TEST(Surface, StretchesByNearestNeighbour)
{
    const Surface source = numbered(2, 2);
    Surface target(4, 4);
    target.copyFrom(source, {0, 0, 2, 2}, {0, 0, 4, 4});
    EXPECT_EQ(target.pixel(0, 0), 1U);
    EXPECT_EQ(target.pixel(1, 1), 1U);
    EXPECT_EQ(target.pixel(2, 0), 2U);
    EXPECT_EQ(target.pixel(3, 3), 18U);
}

TEST(Surface, KeyedCopySkipsTheKey)
{
    Surface source = numbered(3, 1);
    source.setPixel(1, 0, 0xABCDEF);
    Surface target(3, 1);
    target.fill(target.bounds(), 7);
    target.copyFromKeyed(source, {0, 0, 3, 1}, {0, 0, 3, 1}, 0xABCDEF);
    EXPECT_EQ(target.pixel(0, 0), 1U);
    EXPECT_EQ(target.pixel(1, 0), 7U);
    EXPECT_EQ(target.pixel(2, 0), 3U);
}

TEST(Surface, FillStaysOnTheSurface)
{
    Surface target(4, 4);
    // The Rect is left, top, right, bottom, with right and bottom excluded: columns 0 and 1 of
    // rows 2 and 3 are filled.
    target.fill({-10, 2, 2, 100}, 5);
    EXPECT_EQ(target.pixel(0, 2), 5U);
    EXPECT_EQ(target.pixel(1, 3), 5U);
    EXPECT_EQ(target.pixel(2, 2), 0U);
    EXPECT_EQ(target.pixel(0, 1), 0U);
}

TEST(Surface, KnowsItsLimits)
{
    EXPECT_TRUE(Surface::fits(640, 480));
    // 8192 * 512 and 4096 * 1024 are the same area, 4194304; below, one row more is refused, and
    // so is a side of 8193.
    EXPECT_TRUE(Surface::fits(8192, 512));
    EXPECT_FALSE(Surface::fits(8193, 1));
    EXPECT_FALSE(Surface::fits(4096, 1025));
    EXPECT_FALSE(Surface::fits(0, 10));
}

}  // namespace
