#pragma once

#include "UserBalance.h"

#include <cstdint>

namespace kelvary {

// The money state that outlives every game module: the play-money balance and the round counter.
class CasinoAccount {
public:
    static constexpr std::int32_t START_DEPOSIT = 500000;

    CasinoAccount() { balance_.set(START_DEPOSIT, 0); }

    UserBalance& balance() { return balance_; }
    const UserBalance& balance() const { return balance_; }

    // Counts one more round and returns its number; after the largest number it starts again at 1.
    std::int32_t nextRound();
    std::int32_t roundNumber() const { return roundCounter_; }

private:
    UserBalance balance_;
    std::int32_t roundCounter_ = 0;
};

}  // namespace kelvary
