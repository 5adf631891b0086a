#pragma once

#include "gui/Picture.h"
#include "platform/Point.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zvt {

class ZContainer;

// The chips put on one bet spot of a layout table (roulette, sic bo): one picture per chip,
// each one step up the stack from the one below and one layer of the table above it. A spot
// has a range of layers; once its stack reaches the last one, further chips share the top
// place. Each chip carries a value, 0 until a win is booked on the spot, which tells where the
// chip goes when the round is cleared away.
class PlacedChipStack {
public:
    // Where a spot's chips go on its table.
    struct Placement {
        Point first;                  // the bottom chip's top left
        Point step;                   // subtracted once per chip up the stack
        std::int32_t firstLayer = 0;  // the bottom chip's layer
        std::int32_t lastLayer = 0;   // the top place's layer
    };

    // One chip taken off the spot, still a child of the table.
    struct Chip {
        std::unique_ptr<Picture> picture;
        std::int32_t value = 0;
    };

    // Spot `spot` of the table whose keys lie below the prefix: "InitialPlacedChipsLocation.T<spot>"
    // (.VAL1 x, .VAL2 y), "TableAllocatedSequence.T<spot>" (.VAL1 first and .VAL2 last layer),
    // "PlacedChipStack.CHIPXPXL2SKIP" and "PlacedChipStack.CHIPYPXL2SKIP"; absent keys are 0.
    static Placement read(std::string_view prefix, std::int32_t spot);

    // The table must outlive the stack.
    PlacedChipStack(ZContainer& table, const Placement& placement);
    PlacedChipStack(const PlacedChipStack&) = delete;
    PlacedChipStack& operator=(const PlacedChipStack&) = delete;
    // Its chips leave the table with it.
    ~PlacedChipStack();

    // A chip showing the picture from the prefix, on top of the stack.
    void add(std::string_view picturePrefix);
    // Books a win on the spot: every chip on it carries the value.
    void setValue(std::int32_t value);
    // Deletes the chips; the next one lies at the bottom again.
    void clear();
    // Hands the chips over, still on the table, and starts again from the bottom.
    std::vector<Chip> takeChips();

    std::size_t size() const { return chips_.size(); }
    const Chip& chip(std::size_t index) const { return chips_.at(index); }
    // The layer the next chip goes on.
    std::int32_t nextLayer() const { return counter_; }

private:
    ZContainer& table_;
    Placement placement_;
    std::int32_t counter_;
    std::vector<Chip> chips_;
};

}  // namespace zvt
