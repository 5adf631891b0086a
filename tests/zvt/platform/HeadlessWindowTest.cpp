/*
 * Tests the window and input that work without a screen. Display writes go through a fixed order
 * of lock, write, unlock and present, after which capture shows the result as 32-bit pixels.
 */
#include "platform/HeadlessBackEnd.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using zvt::platform::DisplayFormat;
using zvt::platform::DisplayLock;
using zvt::platform::HeadlessBackEnd;
using zvt::platform::HeadlessWindow;

TEST(HeadlessWindow, PresentsWhatWasWrittenIntoTheDisplay)
{
    // The masks give 5 bits of red, 6 of green and 5 of blue. The locked area is two pixels wide
    // and one high, so one copy fills it without regard to the row pitch.
    HeadlessWindow window(DisplayFormat{16, 0xF800, 0x07E0, 0x001F});
    const std::optional<DisplayLock> lock = window.lockDisplay({10, 20, 12, 21});
    ASSERT_TRUE(lock);
    const std::uint16_t pixels[] = {0x07E0, 0xF800};
    std::memcpy(lock->pixels, pixels, sizeof(pixels));
    window.unlockDisplay();
    ASSERT_TRUE(window.presentDisplay());
    const zvt::platform::Surface shown = window.capture();
    EXPECT_EQ(shown.pixel(10, 20), 0xFF00FF00U);
    EXPECT_EQ(shown.pixel(11, 20), 0xFFFF0000U);
    // The right edge of the lock is exclusive, so this pixel keeps the opaque black background.
    EXPECT_EQ(shown.pixel(12, 20), 0xFF000000U);
    EXPECT_EQ(window.presentCount(), 1);
}

TEST(HeadlessWindow, RefusesLocksOutsideTheDisplay)
{
    HeadlessWindow window;
    // The right edge of 641 lies one past the display; the next rectangle is empty.
    EXPECT_FALSE(window.lockDisplay({600, 0, 641, 10}));
    EXPECT_FALSE(window.lockDisplay({5, 5, 5, 10}));
    // The refused locks must not have left the display locked. This lock is held until
    // unlockDisplay, though its result is dropped at once.
    ASSERT_TRUE(window.lockDisplay({0, 0, 640, 480}));
    EXPECT_FALSE(window.lockDisplay({0, 0, 1, 1}));  // already locked
}

TEST(HeadlessInput, WaitingOnNothingLetsTheClockRun)
{
    HeadlessBackEnd backEnd;
    const std::uint64_t start = backEnd.clock().milliseconds();
    // With no event the wait times out and moves the clock on by exactly 250; a waiting event ends
    // it at once and costs no time.
    EXPECT_FALSE(backEnd.input().wait(250));
    EXPECT_EQ(backEnd.clock().milliseconds(), start + 250);
    backEnd.input().inject({});
    EXPECT_TRUE(backEnd.input().wait(250));
    EXPECT_EQ(backEnd.clock().milliseconds(), start + 250);
}

}  // namespace
