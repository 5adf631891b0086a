#pragma once

#include <cstdint>
#include <string>

namespace kelvary {

// The betting layout: 159 spots, each a bet kind with its pockets and its multiplier.
class RouletteLayout {
public:
    static constexpr int FIRST_SPOT = 1;
    static constexpr int LAST_SPOT = 159;
    static constexpr int NO_KIND = -1;
    // The largest multiplier of the layout, for the biggest return a total stake can bring.
    static constexpr std::int32_t HIGHEST_MULTIPLIER = 36;

    // The bet kinds as the settlement record and the bet limits know them.
    enum Kind : int {
        SINGLE_NUMBER = 0,
        COLUMN = 1,
        DOZEN = 2,
        RED_BLACK = 3,
        LOW_HIGH = 4,
        EVEN_ODD = 5,
        SPLIT = 6,
        STREET = 7,
        CORNER = 8,
        FIVE = 9,
        SIX_LINE = 10,
        SPLIT_COLUMNS = 11,
        SPLIT_DOZENS = 12,
    };

    static bool isSpot(int spot) { return spot >= FIRST_SPOT && spot <= LAST_SPOT; }
    // The kind of a spot; NO_KIND outside the layout.
    static int kindOf(int spot);
    // The text key naming the spot's kind; empty outside the layout.
    static std::string nameKeyOf(int spot);
    // True when the pocket `number` wins the spot.
    static bool covers(int spot, int number);
    // What a winning stake on the spot returns, stake included: stake * M, rounded down for the
    // split columns and dozens (M = 1.5). 0 outside the layout.
    static std::int64_t returnFor(int spot, std::int32_t stake);
};

}  // namespace kelvary
