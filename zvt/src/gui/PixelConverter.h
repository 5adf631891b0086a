#pragma once

#include "platform/DisplayFormat.h"
#include "platform/Rect.h"
#include "platform/Surface.h"
#include "platform/Window.h"

namespace zvt {

enum class ConversionResult { Converted, UnsupportedFormat };

// Writes the back buffer's 32-bit pixels into the display surface's format: 32 bits as they
// are, 24 bits as blue, green, red bytes, 16 bits as 5-6-5 and 15 (or 16) bits as 5-5-5.
class PixelConverter {
public:
    // `area` of the source into the locked display area (whose first byte is the area's
    // corner).
    static ConversionResult convert(const platform::Surface& source, const Rect& area, const platform::DisplayLock& lock,
                                    const platform::DisplayFormat& format);

    static std::uint16_t toRgb565(std::uint32_t pixel)
    {
        return static_cast<std::uint16_t>(((pixel >> 8) & 0xF800U) | ((pixel >> 5) & 0x07E0U) | ((pixel >> 3) & 0x001FU));
    }
    static std::uint16_t toRgb555(std::uint32_t pixel)
    {
        return static_cast<std::uint16_t>(((pixel >> 9) & 0x7C00U) | ((pixel >> 6) & 0x03E0U) | ((pixel >> 3) & 0x001FU));
    }
};

}  // namespace zvt
