/*
 * Moves the balance together with a running total for each cause, which keeps invariantHolds true.
 */
#include "MoneyModel.h"

namespace kelvary_testing {

void MoneyModel::stake(std::int64_t amount)
{
    // The top-up comes first: with 300 left, staking 500 gives 500300 after a top-up of 500000,
    // then 499800.
    topUpFor(amount);
    take(amount);
}

void MoneyModel::topUpFor(std::int64_t amount)
{
    if (balance_ < amount) {
        topUps_ += topUp_;
        balance_ += topUp_;
    }
}

void MoneyModel::take(std::int64_t amount)
{
    stakes_ += amount;
    balance_ -= amount;
}

void MoneyModel::win(std::int64_t amount)
{
    wins_ += amount;
    balance_ += amount;
}

void MoneyModel::bankMove(std::int64_t amount)
{
    bank_ += amount;
    balance_ += amount;
}

}  // namespace kelvary_testing
