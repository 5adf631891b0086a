/*
 * Keeps the current and the last stakes in two vectors of equal length, with one extra slot so
 * that a spot's number is its index. The totals are stored beside them, and clearing the table
 * leaves the last bet for a later repeat.
 */
#include "LayoutBets.h"

#include <algorithm>
#include <numeric>

namespace tabrina {

// lastStakes_ takes its length from stakes_, which is declared first and so built first.
LayoutBets::LayoutBets(std::int32_t spotCount)
    : stakes_(static_cast<std::size_t>(std::max(spotCount, 0)) + 1, 0), lastStakes_(stakes_.size(), 0)
{
}

std::vector<LayoutBets::Bet> LayoutBets::bets() const
{
    std::vector<Bet> bets;
    for (std::int32_t spot = 1; spot <= spotCount(); ++spot) {
        if (stake(spot) > 0)
            bets.push_back({spot, stake(spot)});
    }
    return bets;
}

void LayoutBets::setStake(std::int32_t spot, std::int32_t stake)
{
    // A number outside the vector throws here, before the total changes.
    std::int32_t& held = stakes_.at(static_cast<std::size_t>(spot));
    // Only the difference counts: raising a spot from 100 to 300 adds 200.
    total_ += stake - held;
    held = stake;
}

void LayoutBets::clear()
{
    std::fill(stakes_.begin(), stakes_.end(), 0);
    total_ = 0;
}

void LayoutBets::rememberLastBet()
{
    lastStakes_ = stakes_;
    lastTotal_ = total_;
}

void LayoutBets::forgetLastBet()
{
    std::fill(lastStakes_.begin(), lastStakes_.end(), 0);
    lastTotal_ = 0;
}

void LayoutBets::repeatLastBet()
{
    stakes_ = lastStakes_;
    total_ = std::accumulate(stakes_.begin(), stakes_.end(), std::int32_t{0});
}

}  // namespace tabrina
