/*
 * Builds a resizable frame from nine optional pictures named in the configuration, then draws it
 * or tests its opacity at a point. Construction loads the pieces first and derives the insets and
 * natural size from them. Both operations split the area into three columns and three rows at the
 * insets; corners keep their pixels, while edges and centre are stretched. Drawing measures the
 * insets of the selected pieces, whereas the opacity test uses the stored insets of all nine.
 */
#include "gui/CompoundBitmap.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"

#include <algorithm>

namespace zvt {

namespace {

// The constructor uses one index for keys and pieces, so this order must match Slot; a swapped
// pair would put a picture in the wrong position.
constexpr std::array<std::string_view, 9> kPieceKeys{
    "CompoundBitmap.center.file", "CompoundBitmap.northwest.file", "CompoundBitmap.northeast.file",
    "CompoundBitmap.southwest.file", "CompoundBitmap.southeast.file", "CompoundBitmap.west.file",
    "CompoundBitmap.east.file", "CompoundBitmap.north.file", "CompoundBitmap.south.file"};

std::int32_t widthIf(bool selected, const Bitmap& piece) { return selected ? piece.getWidth() : 0; }
std::int32_t heightIf(bool selected, const Bitmap& piece) { return selected ? piece.getHeight() : 0; }

// A position in a stretched area mapped back into the piece, truncated toward zero.
std::int32_t unstretched(std::int32_t position, std::int32_t area, std::int32_t pieceSize)
{
    // Multiplying before dividing keeps the precision, and 64 bits keep the product from
    // overflowing: position 50 in an area of 200 over a 10-pixel piece gives 500 / 200 = 2. An
    // empty or negative area maps to 0 instead of dividing by zero.
    return area > 0 ? static_cast<std::int32_t>(static_cast<std::int64_t>(position) * pieceSize / area) : 0;
}

}  // namespace

CompoundBitmap::CompoundBitmap(std::string_view prefix)
{
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        const char* file = nullptr;
        // A key that is not found leaves the slot null, which piece() turns into the empty bitmap.
        if (ConfigManager::lookup(prefix, kPieceKeys[slot], &file)) {
            pieces_[slot] = std::make_unique<Bitmap>(file);
        }
    }
    insets_ = getInsets(kAllPieces);
    // The corners count only through the insets; the middle column is as wide as its widest piece.
    totalWidth_ = insets_.left + insets_.right +
                  std::max({piece(SouthSide).getWidth(), piece(NorthSide).getWidth(), piece(Center).getWidth()});
    totalHeight_ = insets_.top + insets_.bottom +
                   std::max({piece(EastSide).getHeight(), piece(Center).getHeight(), piece(WestSide).getHeight()});
}

CompoundBitmap::~CompoundBitmap() = default;

const Bitmap& CompoundBitmap::piece(Slot slot) const { return pieces_[slot] ? *pieces_[slot] : Bitmap::empty(); }

Insets CompoundBitmap::getInsets(std::uint32_t flags) const
{
    const auto has = [flags](std::uint32_t bit) { return (flags & bit) != 0; };
    return {std::max({widthIf(has(WEST), piece(WestSide)), widthIf(has(NORTHWEST), piece(NorthWest)),
                      widthIf(has(SOUTHWEST), piece(SouthWest))}),
            std::max({heightIf(has(NORTH), piece(NorthSide)), heightIf(has(NORTHWEST), piece(NorthWest)),
                      heightIf(has(NORTHEAST), piece(NorthEast))}),
            std::max({widthIf(has(EAST), piece(EastSide)), widthIf(has(NORTHEAST), piece(NorthEast)),
                      widthIf(has(SOUTHEAST), piece(SouthEast))}),
            std::max({heightIf(has(SOUTH), piece(SouthSide)), heightIf(has(SOUTHWEST), piece(SouthWest)),
                      heightIf(has(SOUTHEAST), piece(SouthEast))})};
}

void CompoundBitmap::drawInto(Bitmap& target, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                              std::uint32_t flags) const
{
    // Leaving a side out gives its room to the middle: with width 100 and side insets of 8, the
    // middle is 84 wide, or 92 when none of the three west pieces is selected.
    const Insets inner = getInsets(flags);
    const std::int32_t middleWidth = width - inner.left - inner.right;
    const std::int32_t middleHeight = height - inner.top - inner.bottom;
    const std::int32_t right = x + width - inner.right;
    const std::int32_t bottom = y + height - inner.bottom;
    const auto has = [flags](std::uint32_t bit) { return (flags & bit) != 0; };
    if (has(NORTHWEST)) {
        target.draw(piece(NorthWest), x, y);
    }
    if (has(NORTH)) {
        target.drawStretched(piece(NorthSide), x + inner.left, y, middleWidth, inner.top);
    }
    if (has(NORTHEAST)) {
        target.draw(piece(NorthEast), right, y);
    }
    if (has(WEST)) {
        target.drawStretched(piece(WestSide), x, y + inner.top, inner.left, middleHeight);
    }
    if (has(EAST)) {
        target.drawStretched(piece(EastSide), right, y + inner.top, inner.right, middleHeight);
    }
    if (has(SOUTHWEST)) {
        target.draw(piece(SouthWest), x, bottom);
    }
    if (has(SOUTH)) {
        target.drawStretched(piece(SouthSide), x + inner.left, bottom, middleWidth, inner.bottom);
    }
    if (has(SOUTHEAST)) {
        target.draw(piece(SouthEast), right, bottom);
    }
    if (has(CENTER)) {
        target.drawStretched(piece(Center), x + inner.left, y + inner.top, middleWidth, middleHeight);
    }
}

bool CompoundBitmap::isOpaqueAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) const
{
    // Must split the area as drawInto does with all pieces, or the answer would disagree with the
    // picture.
    const std::int32_t middleWidth = width - insets_.left - insets_.right;
    const std::int32_t middleHeight = height - insets_.top - insets_.bottom;
    const std::int32_t right = width - insets_.right;
    const std::int32_t bottom = height - insets_.bottom;
    const bool west = x < insets_.left;
    const bool east = x >= right;
    const bool north = y < insets_.top;
    const bool south = y >= bottom;
    // East and south positions are counted from the start of their strip: with width 100 and an
    // east inset of 8, x = 95 becomes 3.
    const std::int32_t columnX = east ? x - right : x;
    const std::int32_t rowY = south ? y - bottom : y;
    if ((west || east) && (north || south)) {
        const Slot corner = north ? (west ? NorthWest : NorthEast) : (west ? SouthWest : SouthEast);
        return piece(corner).isOpaqueAt(columnX, rowY);
    }
    if (north || south) {
        const Bitmap& edge = piece(north ? NorthSide : SouthSide);
        return edge.isOpaqueAt(unstretched(x - insets_.left, middleWidth, edge.getWidth()), rowY);
    }
    if (west || east) {
        const Bitmap& edge = piece(west ? WestSide : EastSide);
        return edge.isOpaqueAt(columnX, unstretched(y - insets_.top, middleHeight, edge.getHeight()));
    }
    const Bitmap& centre = piece(Center);
    // With side insets of 8, width 100 and a centre piece 4 pixels wide, x = 50 maps to 42 * 4 /
    // 84 = 2.
    return centre.isOpaqueAt(unstretched(x - insets_.left, middleWidth, centre.getWidth()),
                             unstretched(y - insets_.top, middleHeight, centre.getHeight()));
}

}  // namespace zvt
