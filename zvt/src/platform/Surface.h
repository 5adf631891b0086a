#pragma once

#include "platform/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zvt::platform {

// A 32-bit pixel surface in memory: blue in bits 0-7, green 8-15, red 16-23, alpha 24-31.
// Rows follow each other without padding. A surface of no pixels is the null surface.
class Surface {
public:
    // The largest side and pixel count a surface may have; images beyond them are refused
    // before any memory is taken for them.
    static constexpr std::int32_t kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 4096 * 1024;

    Surface() = default;
    // All pixels 0. The size must be within the limits (see fits).
    Surface(std::int32_t width, std::int32_t height);

    static constexpr bool fits(std::int64_t width, std::int64_t height)
    {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
    }

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    bool isNull() const { return pixels_.empty(); }
    Rect bounds() const { return {0, 0, width_, height_}; }

    std::uint32_t* row(std::int32_t y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const std::uint32_t* row(std::int32_t y) const
    {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    std::uint32_t pixel(std::int32_t x, std::int32_t y) const { return row(y)[x]; }
    void setPixel(std::int32_t x, std::int32_t y, std::uint32_t value) { row(y)[x] = value; }
    std::span<std::uint32_t> pixels() { return pixels_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }

    // Fills the part of `area` that lies on the surface.
    void fill(const Rect& area, std::uint32_t value);

    // Copies `sourceArea` of `source` onto `destinationArea`, nearest neighbour when the sizes
    // differ. Both areas must lie inside their surfaces. The keyed form skips source pixels
    // equal to `key`.
    void copyFrom(const Surface& source, const Rect& sourceArea, const Rect& destinationArea);
    void copyFromKeyed(const Surface& source, const Rect& sourceArea, const Rect& destinationArea, std::uint32_t key);

private:
    template <typename Put>
    void copyWith(const Surface& source, const Rect& sourceArea, const Rect& destinationArea, const Put& put);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace zvt::platform
