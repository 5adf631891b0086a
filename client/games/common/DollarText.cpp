/*
 * Formats a signed amount of cents as text, working on the unsigned magnitude and adding the sign
 * in front at the end.
 */
#include "DollarText.h"

namespace tabrina {

namespace {

constexpr std::int64_t kCentsPerDollar = 100;
constexpr std::size_t kGroup = 3;

}  // namespace

std::string dollarText(std::int64_t cents)
{
    const bool negative = cents < 0;
    // Negating in unsigned arithmetic also covers the smallest 64-bit value, whose positive
    // counterpart does not fit in the signed type.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string dollars = std::to_string(magnitude / kCentsPerDollar);
    // Commas go in from the right: 1234567 gets one at index 4, then at index 1, and becomes
    // 1,234,567.
    for (std::size_t at = dollars.size(); at > kGroup; at -= kGroup)
        dollars.insert(at - kGroup, ",");
    const std::uint64_t rest = magnitude % kCentsPerDollar;
    return std::string(negative ? "-$" : "$") + dollars + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

}  // namespace tabrina
