/*
 * Places numbers on the layout, gives them colours and draws the winning pocket. The position and
 * colour tests reject the zeros and anything off the wheel through isPlain.
 */
#include "RouletteWheel.h"

#include "Shuffler.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kelvary {

namespace {

// The black numbers of the first half; a number above 18 is black when n - 18 is among the
// first nine of them.
constexpr std::array<int, 9> BLACK_LOW_NUMBERS = {2, 4, 6, 8, 10, 11, 13, 15, 17};

// Built once on first use and shared by later spins. The doubles hold 1 to 38 exactly, so casting
// back loses nothing.
const std::vector<double>& wheelNumbers()
{
    static const std::vector<double> numbers = [] {
        std::vector<double> all;
        for (int number = 1; number <= RouletteWheel::POCKETS; ++number)
            all.push_back(number);
        return all;
    }();
    return numbers;
}

}  // namespace

std::optional<int> RouletteWheel::row(int number)
{
    if (!isPlain(number))
        return std::nullopt;
    return (number - 1) / COLUMNS;
}

std::optional<int> RouletteWheel::column(int number)
{
    if (!isPlain(number))
        return std::nullopt;
    return (number - 1) % COLUMNS;
}

std::optional<int> RouletteWheel::dozen(int number)
{
    if (!isPlain(number))
        return std::nullopt;
    return (number - 1) / NUMBERS_PER_DOZEN;
}

bool RouletteWheel::isBlack(int number)
{
    if (!isPlain(number))
        return false;
    // 29 becomes 11 and is black; 19 becomes 1 and is red.
    const int lowNumber = number > LOW_HALF_TOP ? number - LOW_HALF_TOP : number;
    return std::find(BLACK_LOW_NUMBERS.begin(), BLACK_LOW_NUMBERS.end(), lowNumber) != BLACK_LOW_NUMBERS.end();
}

// The isPlain test matters: the zeros are not black either and would otherwise count as red.
bool RouletteWheel::isRed(int number) { return isPlain(number) && !isBlack(number); }

int RouletteWheel::spin() { return static_cast<int>(Shuffler::shuffle(wheelNumbers()).front()); }

}  // namespace kelvary
