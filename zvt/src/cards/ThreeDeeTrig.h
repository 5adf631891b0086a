#pragma once

#include "base/Fixed.h"

#include <array>
#include <cstdint>

namespace zvt {

// Sine and cosine of angles in 1/65536 of a turn, from two tables of 8192 entries that span two
// turns. The tables and the index rule reproduce the placements the card art was made for, so
// they are kept exactly, rounding quirks included.
class ThreeDeeTrig {
public:
    static constexpr std::int32_t kTableSize = 8192;
    using Table = std::array<Fixed, kTableSize>;

    static Fixed sine(Fixed angle) { return sineTable()[index(angle)]; }
    static Fixed cosine(Fixed angle) { return cosineTable()[index(angle)]; }

    static const Table& sineTable();
    static const Table& cosineTable();
    static constexpr std::size_t index(Fixed angle)
    {
        return static_cast<std::size_t>(((angle >> 4) - kTableSize / 2) & (kTableSize - 1));
    }
};

}  // namespace zvt
