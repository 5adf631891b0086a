/*
 * Builds the sine and cosine tables on first use; later calls return references to the same two
 * tables.
 */
#include "cards/ThreeDeeTrig.h"

#include <cmath>
#include <numbers>

namespace zvt {

namespace {

template <typename Function>
ThreeDeeTrig::Table makeTable(Function function)
{
    ThreeDeeTrig::Table table{};
    for (std::int32_t i = 0; i < ThreeDeeTrig::kTableSize; ++i) {
        // Dividing by 8191 puts exactly two turns on the last entry, so entry 4096, which index()
        // gives for angle 0, lies slightly past one turn.
        const double angle = static_cast<double>(i) * 4.0 * std::numbers::pi / 8191.0;
        table[static_cast<std::size_t>(i)] = static_cast<Fixed>(function(angle) * kFixedOne);
    }
    return table;
}

}  // namespace

const ThreeDeeTrig::Table& ThreeDeeTrig::sineTable()
{
    static const Table table = makeTable([](double angle) { return std::sin(angle); });
    return table;
}

const ThreeDeeTrig::Table& ThreeDeeTrig::cosineTable()
{
    static const Table table = makeTable([](double angle) { return std::cos(angle); });
    return table;
}

}  // namespace zvt
