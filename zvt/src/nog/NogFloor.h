#pragma once

#include "nog/NogCodebook.h"
#include "nog/NogFormat.h"

#include <array>
#include <cstddef>
#include <span>

namespace zvt {

class NogBitReader;

using NogFloorValues = std::array<int, nogformat::kMaxFloorPoints>;

// The spectral floor of one block size: a curve through points whose heights are coded as
// corrections to a prediction from their neighbours, rendered as straight lines in the dB domain.
class NogFloor {
public:
    NogFloor(NogBlockSize size, std::span<const NogCodebook> books);

    std::size_t pointCount() const { return x_.size(); }
    std::span<const std::uint16_t> positions() const { return x_; }
    std::span<const std::uint8_t> partitions() const { return partitions_; }
    const nogformat::FloorClass& partitionClass(std::size_t partition) const;
    const NogCodebook& book(int index) const { return books_[static_cast<std::size_t>(index)]; }

    // The coded values as the packet holds them; all 0 when the channel's floor flag is not set.
    NogFloorValues read(NogBitReader& reader) const;
    void render(const NogFloorValues& coded, std::span<float> curve) const;

    // Height the neighbours predict for `point` (from index 2 on), given the final heights so far.
    int predict(std::size_t point, const NogFloorValues& heights) const;
    // Final height of a point from its coded value and its prediction.
    static int height(int coded, int predicted);

private:
    std::span<const std::uint16_t> x_;
    std::span<const std::uint8_t> partitions_;
    std::span<const nogformat::FloorClass> classes_;
    std::span<const NogCodebook> books_;
    std::array<std::uint8_t, nogformat::kMaxFloorPoints> lowNeighbour_{};
    std::array<std::uint8_t, nogformat::kMaxFloorPoints> highNeighbour_{};
    std::array<std::uint8_t, nogformat::kMaxFloorPoints> byPosition_{};
};

}  // namespace zvt
