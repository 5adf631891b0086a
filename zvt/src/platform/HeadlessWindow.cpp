/*
 * Keeps the display as a block of bytes in the chosen pixel format. Callers draw through the
 * pointer from lockDisplay(), and presentDisplay() then converts each pixel to opaque 8-bit colour
 * in presented_, the picture that savePresented() writes. Drawing therefore does not reach a saved
 * picture until it is presented.
 */
#include "platform/HeadlessWindow.h"

#include "platform/PngWriter.h"

#include <bit>

namespace zvt::platform {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000U;

// One channel of a display pixel, widened to 8 bits.
std::uint32_t channel(std::uint32_t value, std::uint32_t mask)
{
    // An empty mask has no lowest bit to shift by and would make the divisor zero.
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Scaling by the largest value maps full to 255. With mask 0xF800 the shift is 11 and the
    // largest is 31, so a field of 16 gives 16 * 255 / 31 = 131.
    const std::uint32_t largest = (1U << bits) - 1U;
    return ((value & mask) >> shift) * 255U / largest;
}

}  // namespace

HeadlessWindow::HeadlessWindow(DisplayFormat format)
    : format_(format),
      display_(static_cast<std::size_t>(kWidth) * kHeight * static_cast<std::size_t>(format.bytesPerPixel()), 0),
      pitch_(kWidth * format.bytesPerPixel()),
      presented_(kWidth, kHeight)
{
}

bool HeadlessWindow::setDisplayMode(DisplayMode mode)
{
    if (modeChangesRefused_) {
        return false;
    }
    mode_ = mode;
    return true;
}

std::optional<DisplayLock> HeadlessWindow::lockDisplay(const Rect& area)
{
    // The area must lie wholly inside the display; one that sticks out is refused, not clipped.
    if (locked_ || area.isEmpty() || area.intersection({0, 0, kWidth, kHeight}) != area) {
        return std::nullopt;
    }
    locked_ = true;
    return DisplayLock{display_.data() + static_cast<std::ptrdiff_t>(area.top) * pitch_ +
                           static_cast<std::ptrdiff_t>(area.left) * format_.bytesPerPixel(),
                       pitch_};
}

std::uint32_t HeadlessWindow::displayPixel(std::int32_t x, std::int32_t y) const
{
    const std::uint8_t* bytes = display_.data() + static_cast<std::ptrdiff_t>(y) * pitch_ +
                                static_cast<std::ptrdiff_t>(x) * format_.bytesPerPixel();
    std::uint32_t value = 0;
    // The lowest address holds the low byte, so reading runs backwards: bytes 00 F8 give 0xF800.
    for (int i = format_.bytesPerPixel() - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

bool HeadlessWindow::presentDisplay()
{
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const std::uint32_t value = displayPixel(x, y);
            presented_.setPixel(x, y,
                                kOpaque | (channel(value, format_.redMask) << 16) | (channel(value, format_.greenMask) << 8) |
                                    channel(value, format_.blueMask));
        }
    }
    ++presents_;
    return true;
}

bool HeadlessWindow::savePresented(const std::string& path) const { return PngWriter::saveSurface(presented_, path); }

}  // namespace zvt::platform
