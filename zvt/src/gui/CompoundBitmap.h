#pragma once

#include "gui/Insets.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace zvt {

class Bitmap;

// Nine pictures that make a frame of any size: corners drawn as they are, edges and centre
// stretched (whatever the "CompoundBitmap.Stretch..." keys say). Pieces that are not
// configured are the empty bitmap.
class CompoundBitmap {
public:
    // Piece bits, as a container's border flags.
    enum Piece : std::uint32_t {
        NORTH = 1,
        NORTHWEST = 2,
        WEST = 4,
        SOUTHWEST = 8,
        SOUTH = 16,
        SOUTHEAST = 32,
        EAST = 64,
        NORTHEAST = 128,
        CENTER = 256,
    };
    static constexpr std::uint32_t kAllPieces = 511;

    // Pieces from "CompoundBitmap.<piece>.file" below the prefix.
    explicit CompoundBitmap(std::string_view prefix);
    ~CompoundBitmap();
    CompoundBitmap(const CompoundBitmap&) = delete;
    CompoundBitmap& operator=(const CompoundBitmap&) = delete;

    std::int32_t totalWidth() const { return totalWidth_; }
    std::int32_t totalHeight() const { return totalHeight_; }
    const Insets& insets() const { return insets_; }
    // Each inset the largest of only the selected pieces on its side; 0 with none.
    Insets getInsets(std::uint32_t flags) const;

    void drawInto(Bitmap& target, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                  std::uint32_t flags) const;
    // Whether the compound drawn at width x height (all pieces) is opaque at (x, y).
    bool isOpaqueAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const;

private:
    enum Slot : std::size_t { Center, NorthWest, NorthEast, SouthWest, SouthEast, WestSide, EastSide, NorthSide, SouthSide, SlotCount };

    const Bitmap& piece(Slot slot) const;

    std::array<std::unique_ptr<Bitmap>, SlotCount> pieces_;
    std::int32_t totalWidth_ = 0;
    std::int32_t totalHeight_ = 0;
    Insets insets_;
};

}  // namespace zvt
