#pragma once

#include <optional>

namespace kelvary {

// The double-zero wheel: pockets 1..36, 37 for "0" and 38 for "00". A number from 1 to 36 sits
// on the layout in row (n - 1) / 3, column (n - 1) % 3 and dozen (n - 1) / 12; the zeros have
// no row, column, dozen, colour or parity.
class RouletteWheel {
public:
    static constexpr int POCKETS = 38;
    static constexpr int ZERO = 37;
    static constexpr int DOUBLE_ZERO = 38;
    static constexpr int HIGHEST_PLAIN = 36;
    static constexpr int COLUMNS = 3;
    static constexpr int NUMBERS_PER_DOZEN = 12;
    static constexpr int LOW_HALF_TOP = 18;

    static bool isPocket(int number) { return number >= 1 && number <= POCKETS; }
    static bool isPlain(int number) { return number >= 1 && number <= HIGHEST_PLAIN; }

    // Layout positions of a plain number; nothing for the zeros.
    static std::optional<int> row(int number);
    static std::optional<int> column(int number);
    static std::optional<int> dozen(int number);
    static bool isRed(int number);
    static bool isBlack(int number);

    // A pocket drawn from the process's generator: a fresh random order of the 38 numbers, its
    // first one.
    static int spin();
};

}  // namespace kelvary
