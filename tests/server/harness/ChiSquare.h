#pragma once

#include <array>
#include <cstddef>

namespace kelvary_testing {

// Pearson's statistic of observed counts against the same expected count in every cell.
template <std::size_t N>
double chiSquare(const std::array<int, N>& counts, double expected)
{
    double sum = 0;
    for (const int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

}  // namespace kelvary_testing
