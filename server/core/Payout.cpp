/*
 * Holds one pay-table row and reads it by coins bet, checking the count before it becomes an
 * index.
 */
#include "Payout.h"

#include "CasinoExceptions.h"

namespace kelvary {

Payout::Payout(int resultId, std::string name, std::vector<std::int32_t> amounts)
    : resultId_(resultId), name_(std::move(name)), amounts_(std::move(amounts))
{
}

std::int32_t Payout::amount(int coins) const
{
    if (coins < 1 || coins > maxCoins())
        throw CasinoException("No payout for " + std::to_string(coins) + " coins");
    // Index 0 is for one coin: with three amounts, 3 coins read index 2, while 0 or 4 have thrown
    // above.
    return amounts_[static_cast<std::size_t>(coins - 1)];
}

}  // namespace kelvary
