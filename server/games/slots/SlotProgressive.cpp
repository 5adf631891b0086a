/*
 * Works out, grows and pays out the jackpots; the base is shared by the denominations, each
 * counter belongs to one.
 */
#include "SlotProgressive.h"

#include <algorithm>

namespace kelvary {

std::int64_t SlotProgressive::baseCents(std::int32_t denomination) const
{
    return std::int64_t{denomination} * base_ / HUNDREDTHS;
}

std::int32_t SlotProgressive::counter(std::int32_t denomination) const
{
    const auto found = counters_.find(denomination);
    return found == counters_.end() ? 0 : found->second;
}

std::int32_t SlotProgressive::jackpot(std::int32_t denomination) const
{
    return static_cast<std::int32_t>(baseCents(denomination) + counter(denomination));
}

void SlotProgressive::contribute(std::int32_t stake, std::int32_t denomination)
{
    // A stake of 60 adds 3; a stake of 15 at denomination 5 also adds 3.
    const std::int32_t share = stake >= CONTRIBUTION_DIVISOR ? stake / CONTRIBUTION_DIVISOR : stake / denomination;
    // At denomination 32767 the base alone is 327,670,000 cents, which leaves the counter
    // 672,330,000.
    const std::int64_t room = std::max<std::int64_t>(CEILING - baseCents(denomination), 0);
    const std::int64_t grown = std::int64_t{counter(denomination)} + share;
    counters_[denomination] = static_cast<std::int32_t>(std::min(grown, room));
}

std::int32_t SlotProgressive::payOut(std::int32_t denomination)
{
    // Read before the counter is cleared, or the contributions would be lost.
    const std::int32_t amount = jackpot(denomination);
    counters_[denomination] = 0;
    base_ = BASE_START;
    return amount;
}

}  // namespace kelvary
