#pragma once

#include <cstdint>

namespace zvt::platform {

// The pixel format of the surface that is shown on the screen.
struct DisplayFormat {
    std::int32_t bitsPerPixel = 32;  // 8, 15, 16, 24 or 32
    std::uint32_t redMask = 0x00FF0000U;
    std::uint32_t greenMask = 0x0000FF00U;
    std::uint32_t blueMask = 0x000000FFU;

    std::int32_t bytesPerPixel() const { return (bitsPerPixel + 7) / 8; }

    friend bool operator==(const DisplayFormat&, const DisplayFormat&) = default;
};

}  // namespace zvt::platform
