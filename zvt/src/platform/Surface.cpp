/*
 * Holds the surface operations that write many pixels at once: filling a rectangle, plain copies
 * and copies that leave out a key value. fill clips its area itself, while both copies go through
 * copyWith, which works out the source and destination pointers and leaves the storing to a small
 * callable. The copies do not clip.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace zvt::platform {

Surface::Surface(std::int32_t width, std::int32_t height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0U)
{
}

void Surface::fill(const Rect& area, std::uint32_t value)
{
    const Rect clipped = area.intersection(bounds());
    if (clipped.isEmpty()) {
        return;
    }
    for (std::int32_t y = clipped.top; y < clipped.bottom; ++y) {
        std::fill(row(y) + clipped.left, row(y) + clipped.right, value);
    }
}

template <typename Put>
void Surface::copyWith(const Surface& source, const Rect& sourceArea, const Rect& destinationArea, const Put& put)
{
    const std::int64_t sourceWidth = sourceArea.width();
    const std::int64_t sourceHeight = sourceArea.height();
    const std::int64_t width = destinationArea.width();
    const std::int64_t height = destinationArea.height();
    if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) {
        return;
    }
    for (std::int64_t j = 0; j < height; ++j) {
        // Rounds down to a source row, and as j stays below height the row stays inside
        // sourceArea. Stretching 2 rows to 4 reads rows 0, 0, 1, 1.
        const auto sourceY = static_cast<std::int32_t>(sourceArea.top + j * sourceHeight / height);
        const std::uint32_t* from = source.row(sourceY) + sourceArea.left;
        std::uint32_t* to = row(static_cast<std::int32_t>(destinationArea.top + j)) + destinationArea.left;
        // Equal widths need no column mapping, so the row goes over in one call even when the
        // heights differ.
        if (sourceWidth == width) {
            put(to, from, static_cast<std::size_t>(width));
            continue;
        }
        for (std::int64_t i = 0; i < width; ++i) {
            put(to + i, from + i * sourceWidth / width, 1);
        }
    }
}

void Surface::copyFrom(const Surface& source, const Rect& sourceArea, const Rect& destinationArea)
{
    copyWith(source, sourceArea, destinationArea, [](std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
        // The two ranges may overlap when a surface is copied within itself, which memcpy does not
        // allow.
        std::memmove(to, from, count * sizeof(std::uint32_t));
    });
}

void Surface::copyFromKeyed(const Surface& source, const Rect& sourceArea, const Rect& destinationArea, std::uint32_t key)
{
    copyWith(source, sourceArea, destinationArea, [key](std::uint32_t* to, const std::uint32_t* from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            // Compares all 32 bits, so a pixel with the key's colour but another alpha is copied.
            if (from[i] != key) {
                to[i] = from[i];
            }
        }
    });
}

}  // namespace zvt::platform
