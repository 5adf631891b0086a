#pragma once

#include "nog/NogFormat.h"

#include <cstddef>
#include <span>
#include <vector>

namespace zvt {

// A block's size together with its neighbours' sizes, which decide its window slopes.
struct NogBlockShape {
    NogBlockSize previous;
    NogBlockSize current;
    NogBlockSize next;
};

// The synthesis window of one block shape (integer values, full scale 32767) and where the block
// meets its neighbours: its rising slope overlaps the tail saved from the block before, and its
// output ends where its falling slope, the tail kept for the block after, begins.
class NogWindow {
public:
    static constexpr float kFullScale = 32767.0F;

    static const NogWindow& of(NogBlockShape shape);

    std::size_t size() const { return values_.size(); }
    std::span<const float> values() const { return values_; }
    std::size_t leftStart() const { return leftStart_; }
    std::size_t leftOverlap() const { return leftOverlap_; }
    std::size_t rightStart() const { return rightStart_; }

private:
    explicit NogWindow(NogBlockShape shape);

    std::size_t leftStart_;
    std::size_t leftOverlap_;
    std::size_t rightStart_;
    std::vector<float> values_;
};

}  // namespace zvt
