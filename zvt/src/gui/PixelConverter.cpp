/*
 * Copies a rectangle of 32-bit pixels into a locked display area in the display's own pixel
 * layout. The layout is chosen once from the bit depth and colour masks, before a byte is written,
 * so an unsupported format leaves the display memory untouched. Each row is then converted by the
 * loop for that layout.
 */
#include "gui/PixelConverter.h"

#include <cstring>

namespace zvt {

namespace {

constexpr std::uint32_t kRed565 = 0xF800;
constexpr std::uint32_t kGreen565 = 0x07E0;
constexpr std::uint32_t kRed555 = 0x7C00;
constexpr std::uint32_t kGreen555 = 0x03E0;
constexpr std::uint32_t kBlue5 = 0x001F;

enum class Layout { Copy32, Bytes24, Rgb565, Rgb555, Unsupported };

// Depth alone decides 32 and 24 bits. At 15 or 16 bits the masks decide, so a 16-bit display with
// 5-5-5 masks gets Rgb555; other mask combinations are refused rather than shown in wrong colours.
Layout layoutOf(const platform::DisplayFormat& format)
{
    switch (format.bitsPerPixel) {
    case 32:
        return Layout::Copy32;
    case 24:
        return Layout::Bytes24;
    case 15:
    case 16:
        if (format.redMask == kRed565 && format.greenMask == kGreen565 && format.blueMask == kBlue5) {
            return Layout::Rgb565;
        }
        if (format.redMask == kRed555 && format.greenMask == kGreen555 && format.blueMask == kBlue5) {
            return Layout::Rgb555;
        }
        return Layout::Unsupported;
    default:
        return Layout::Unsupported;
    }
}

// Copying bytes avoids a 16-bit store through a pointer that may not be aligned for it.
void store16(std::uint8_t* at, std::uint16_t value) { std::memcpy(at, &value, sizeof(value)); }

}  // namespace

ConversionResult PixelConverter::convert(const platform::Surface& source, const Rect& area, const platform::DisplayLock& lock,
                                         const platform::DisplayFormat& format)
{
    const Layout layout = layoutOf(format);
    if (layout == Layout::Unsupported) {
        return ConversionResult::UnsupportedFormat;
    }
    // The area must not be inverted: a negative width would turn into a huge unsigned count.
    const auto width = static_cast<std::size_t>(area.width());
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = source.row(y) + area.left;
        // Source rows count from the surface's top, display rows from the area's top: with
        // area.top = 10, source row 12 goes to display row 2. The pitch is the byte distance
        // between display rows and may exceed the row's pixel bytes. The wider type keeps the
        // product from overflowing 32 bits.
        std::uint8_t* to = lock.pixels + static_cast<std::ptrdiff_t>(y - area.top) * lock.pitch;
        switch (layout) {
        case Layout::Copy32:
            std::memcpy(to, from, width * sizeof(std::uint32_t));
            break;
        case Layout::Bytes24:
            for (std::size_t x = 0; x < width; ++x) {
                // The lowest byte goes first: pixel 0x00112233 is stored as 33, 22, 11.
                to[3 * x] = static_cast<std::uint8_t>(from[x]);
                to[3 * x + 1] = static_cast<std::uint8_t>(from[x] >> 8);
                to[3 * x + 2] = static_cast<std::uint8_t>(from[x] >> 16);
            }
            break;
        case Layout::Rgb565:
            for (std::size_t x = 0; x < width; ++x) {
                // For example, 0x00FF8000 becomes 0xFC00 here, and 0x7E00 in the 5-5-5 case.
                store16(to + 2 * x, toRgb565(from[x]));
            }
            break;
        case Layout::Rgb555:
            for (std::size_t x = 0; x < width; ++x) {
                store16(to + 2 * x, toRgb555(from[x]));
            }
            break;
        case Layout::Unsupported:
            break;
        }
    }
    return ConversionResult::Converted;
}

}  // namespace zvt
