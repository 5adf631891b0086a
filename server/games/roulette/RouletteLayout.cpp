/*
 * Maps the spots 1 to 159 to their bet kind, name key, multiplier and winning pockets. The family
 * table answers the first three by range, while covers works out the pockets from the spot's
 * offset within its range and the number's row, column or dozen on the wheel. The range constants
 * feed both, so a changed range must suit the table and the arithmetic alike. RouletteBet uses
 * these lookups when it is built, described and settled.
 */
#include "RouletteLayout.h"

#include "RouletteWheel.h"

#include <algorithm>
#include <array>

namespace kelvary {

namespace {

// The spots of one family. Multipliers are kept in halves so that 1.5 stays whole: a winning
// stake s returns (s * halfMultiplier) >> 1.
struct SpotFamily {
    int first;
    int last;
    int kind;
    // Twice the multiplier, stake included: 72 means 36 times the stake and 3 means 1.5 times. No
    // entry may exceed twice HIGHEST_MULTIPLIER, or the manager's check for room would be too low.
    int halfMultiplier;
    const char* nameKey;
};

constexpr int SINGLE_FIRST = 1, SINGLE_LAST = 38;
constexpr int COLUMN_FIRST = 39, COLUMN_LAST = 41;
constexpr int DOZEN_FIRST = 42, DOZEN_LAST = 44;
constexpr int LOW = 45, HIGH = 46;
constexpr int EVEN = 47, ODD = 48;
constexpr int RED = 49, BLACK = 50;
// Twelve rows with two column pairs each give 24 spots.
constexpr int ROW_SPLIT_FIRST = 51, ROW_SPLIT_LAST = 74;
// Eleven pairs of neighbouring rows in three columns give 33 spots.
constexpr int COLUMN_SPLIT_FIRST = 75, COLUMN_SPLIT_LAST = 107;
constexpr int ZEROS_SPLIT = 108;
constexpr int FIVE_SPOT = 109;
constexpr int STREET_FIRST = 110, STREET_LAST = 121;
constexpr int SIX_LINE_FIRST = 122, SIX_LINE_LAST = 132;
// Eleven row pairs with two column pairs each give 22 spots.
constexpr int CORNER_FIRST = 133, CORNER_LAST = 154;
constexpr int SPLIT_COLUMNS_FIRST = 155, SPLIT_COLUMNS_LAST = 156;
constexpr int SPLIT_DOZENS_FIRST = 157, SPLIT_DOZENS_LAST = 158;
constexpr int TRIO_ZEROS_TWO = 159;

// Row splits and corners cover two adjacent columns; the layout has two such pairs per row.
constexpr int COLUMN_PAIRS = 2;

using Kind = RouletteLayout::Kind;

// The ranges run from 1 to 159 without gaps or overlaps, so a spot on the layout matches exactly
// one entry.
constexpr std::array<SpotFamily, 16> FAMILIES = {{
    {SINGLE_FIRST, SINGLE_LAST, Kind::SINGLE_NUMBER, 72, "JCR_BetNameNumber"},
    {COLUMN_FIRST, COLUMN_LAST, Kind::COLUMN, 6, "JCR_BetNameColumn"},
    {DOZEN_FIRST, DOZEN_LAST, Kind::DOZEN, 6, "JCR_BetNameDozen"},
    {LOW, HIGH, Kind::LOW_HIGH, 4, "JCR_BetNameHighLow"},
    {EVEN, ODD, Kind::EVEN_ODD, 4, "JCR_BetNameOddEven"},
    {RED, BLACK, Kind::RED_BLACK, 4, "JCR_BetNameRedBlack"},
    {ROW_SPLIT_FIRST, ROW_SPLIT_LAST, Kind::SPLIT, 36, "JCR_BetNameSplit"},
    {COLUMN_SPLIT_FIRST, COLUMN_SPLIT_LAST, Kind::SPLIT, 36, "JCR_BetNameSplit"},
    {ZEROS_SPLIT, ZEROS_SPLIT, Kind::SPLIT, 36, "JCR_BetNameSplit"},
    {FIVE_SPOT, FIVE_SPOT, Kind::FIVE, 14, "JCR_BetNameFive"},
    {STREET_FIRST, STREET_LAST, Kind::STREET, 24, "JCR_BetNameTrio"},
    {SIX_LINE_FIRST, SIX_LINE_LAST, Kind::SIX_LINE, 12, "JCR_BetNameSix"},
    {CORNER_FIRST, CORNER_LAST, Kind::CORNER, 18, "JCR_BetNameQuad"},
    {SPLIT_COLUMNS_FIRST, SPLIT_COLUMNS_LAST, Kind::SPLIT_COLUMNS, 3, "JCR_BetNameSplitColumns"},
    {SPLIT_DOZENS_FIRST, SPLIT_DOZENS_LAST, Kind::SPLIT_DOZENS, 3, "JCR_BetNameSplitDozens"},
    {TRIO_ZEROS_TWO, TRIO_ZEROS_TWO, Kind::STREET, 24, "JCR_BetNameTrio0002"},
}};

// Returns a pointer into the constant table, or null for a spot outside the layout; callers must
// test it.
const SpotFamily* familyOf(int spot)
{
    const auto found = std::find_if(FAMILIES.begin(), FAMILIES.end(),
                                    [spot](const SpotFamily& family) { return family.first <= spot && spot <= family.last; });
    return found == FAMILIES.end() ? nullptr : &*found;
}

bool isZero(int number) { return number == RouletteWheel::ZERO || number == RouletteWheel::DOUBLE_ZERO; }

// A position of the number (row, column or dozen) equal to `first` or the one after it.
bool inPair(std::optional<int> position, int first) { return position && (*position == first || *position == first + 1); }

// The zeros have no position, so they lose every bet decided by row, column or dozen.
bool inOne(std::optional<int> position, int value) { return position && *position == value; }

bool coversOutside(int spot, int number)
{
    // Without this test 38 would win EVEN and both zeros would win HIGH.
    if (!RouletteWheel::isPlain(number))
        return false;
    switch (spot) {
    case LOW: return number <= RouletteWheel::LOW_HALF_TOP;
    case HIGH: return number > RouletteWheel::LOW_HALF_TOP;
    case EVEN: return number % 2 == 0;
    case ODD: return number % 2 != 0;
    case RED: return RouletteWheel::isRed(number);
    // Stands for BLACK, because covers passes only spots from LOW to BLACK.
    default: return RouletteWheel::isBlack(number);
    }
}

}  // namespace

// Must accept any spot, since RouletteBet calls it in its constructor, before the manager has
// checked the bet.
int RouletteLayout::kindOf(int spot)
{
    const SpotFamily* family = familyOf(spot);
    return family ? family->kind : NO_KIND;
}

std::string RouletteLayout::nameKeyOf(int spot)
{
    const SpotFamily* family = familyOf(spot);
    return family ? family->nameKey : "";
}

bool RouletteLayout::covers(int spot, int number)
{
    using Wheel = RouletteWheel;
    // Spots 1 to 38 share the wheel's numbering, so spot 37 is a bet on "0" and 38 on "00".
    if (spot >= SINGLE_FIRST && spot <= SINGLE_LAST)
        return number == spot;
    if (spot >= COLUMN_FIRST && spot <= COLUMN_LAST)
        return inOne(Wheel::column(number), spot - COLUMN_FIRST);
    if (spot >= DOZEN_FIRST && spot <= DOZEN_LAST)
        return inOne(Wheel::dozen(number), spot - DOZEN_FIRST);
    if (spot >= LOW && spot <= BLACK)
        return coversOutside(spot, number);
    if (spot >= ROW_SPLIT_FIRST && spot <= ROW_SPLIT_LAST) {
        const int t = spot - ROW_SPLIT_FIRST;
        // Spot 56 gives t = 5: row 2 and columns 1 or 2, so it wins on 8 and 9.
        return inOne(Wheel::row(number), t / COLUMN_PAIRS) && inPair(Wheel::column(number), t % COLUMN_PAIRS);
    }
    if (spot >= COLUMN_SPLIT_FIRST && spot <= COLUMN_SPLIT_LAST) {
        const int t = spot - COLUMN_SPLIT_FIRST;
        // Spot 80 gives t = 5: column 2 and rows 1 or 2, so it wins on 6 and 9.
        return inOne(Wheel::column(number), t % Wheel::COLUMNS) && inPair(Wheel::row(number), t / Wheel::COLUMNS);
    }
    if (spot == ZEROS_SPLIT)
        return isZero(number);
    if (spot == FIVE_SPOT)
        return isZero(number) || (number >= 1 && number <= Wheel::COLUMNS);
    if (spot >= STREET_FIRST && spot <= STREET_LAST)
        return inOne(Wheel::row(number), spot - STREET_FIRST);
    // Spot 122 covers rows 0 and 1, the numbers 1 to 6.
    if (spot >= SIX_LINE_FIRST && spot <= SIX_LINE_LAST)
        return inPair(Wheel::row(number), spot - SIX_LINE_FIRST);
    if (spot >= CORNER_FIRST && spot <= CORNER_LAST) {
        const int t = spot - CORNER_FIRST;
        // Spot 136 gives t = 3: rows 1 or 2 and columns 1 or 2, so it wins on 5, 6, 8 and 9.
        return inPair(Wheel::row(number), t / COLUMN_PAIRS) && inPair(Wheel::column(number), t % COLUMN_PAIRS);
    }
    if (spot >= SPLIT_COLUMNS_FIRST && spot <= SPLIT_COLUMNS_LAST)
        return inPair(Wheel::column(number), spot - SPLIT_COLUMNS_FIRST);
    if (spot >= SPLIT_DOZENS_FIRST && spot <= SPLIT_DOZENS_LAST)
        return inPair(Wheel::dozen(number), spot - SPLIT_DOZENS_FIRST);
    constexpr int TWO = 2;
    // Any spot outside the layout also ends here and covers nothing.
    return spot == TRIO_ZEROS_TWO && (isZero(number) || number == TWO);
}

// Takes the bet as won; RouletteBet::settle asks covers first.
std::int64_t RouletteLayout::returnFor(int spot, std::int32_t stake)
{
    const SpotFamily* family = familyOf(spot);
    if (!family)
        return 0;
    // Widened before multiplying because 72 times a large stake overflows 32 bits. A stake of 5 at
    // 1.5 gives 15 >> 1 = 7.
    return (std::int64_t{stake} * family->halfMultiplier) >> 1;
}

}  // namespace kelvary
