#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sicbo {

// The sic bo layout's positions 1 to 50 and the engine's bets they stand for: a bet type 1 to
// 7 and a spot of that type. The positions of one type lie in its search range.
class SicboPositions {
public:
    static constexpr std::int32_t kPositions = 50;
    static constexpr std::int32_t kTypes = 7;

    struct Bet {
        std::int32_t type = 0;
        std::int32_t spot = 0;
    };
    struct Range {
        std::int32_t first = 0;
        std::int32_t last = -1;
    };

    SicboPositions(std::vector<Bet> bets, std::array<Range, kTypes> ranges);
    // "TypeAndSpotToTablePosition.T%d" and "TypeAndSpotSearchRange.T%d" below the prefix.
    static SicboPositions load(std::string_view prefix);

    // The bet of position 1 to kPositions.
    Bet betAt(std::int32_t position) const { return bets_.at(static_cast<std::size_t>(position - 1)); }
    // The position within the type's range holding the bet; none when there is no such position.
    std::optional<std::int32_t> positionOf(std::int32_t type, std::int32_t spot) const;

private:
    std::vector<Bet> bets_;
    std::array<Range, kTypes> ranges_;
};

}  // namespace sicbo
