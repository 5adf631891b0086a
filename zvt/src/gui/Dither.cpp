/*
 * Walks the image row by row, clearing the low 3 bits of each colour and carrying them to later
 * pixels through two row buffers.
 */
#include "gui/Dither.h"

#include <algorithm>
#include <vector>

namespace zvt {

namespace {

constexpr std::uint32_t kErrorBits = 0x070707U;
constexpr std::uint32_t kColourBits = 0xFFFFFFU;

// Adds the carried error to each colour channel, saturating at 255.
std::uint32_t addSaturating(std::uint32_t pixel, std::uint32_t error)
{
    std::uint32_t result = pixel & ~kColourBits;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t sum = ((pixel >> shift) & 0xFFU) + ((error >> shift) & 0xFFU);
        result |= (sum > 0xFFU ? 0xFFU : sum) << shift;
    }
    return result;
}

}  // namespace

void Dither::apply(platform::Surface& surface)
{
    const auto width = static_cast<std::size_t>(surface.width());
    // Errors are kept packed like the pixels; no channel of them ever exceeds 7 + 7 + 7.
    std::vector<std::uint32_t> current(width, 0);
    std::vector<std::uint32_t> below(width, 0);
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        std::uint32_t* row = surface.row(y);
        std::uint32_t carried = 0;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t pixel = addSaturating(row[x], current[x] + carried);
            const std::uint32_t error = pixel & kErrorBits;
            row[x] = pixel & ~kErrorBits;
            // The shifts move bits of one channel into the top of the next lower one, and the mask
            // removes them. An error of 5 splits into 2 right, 1 down and 2 below-left.
            const std::uint32_t right = (error >> 1) & kErrorBits;
            const std::uint32_t down = (error >> 2) & kErrorBits;
            carried = right;
            below[x] += down;
            if (x > 0) {
                // The first column has no below-left neighbour, so its remainder is dropped.
                below[x - 1] += error - right - down;
            }
        }
        // The collected errors become the next row's input; the other buffer must start again from
        // zero.
        current.swap(below);
        std::fill(below.begin(), below.end(), 0U);
    }
}

}  // namespace zvt
