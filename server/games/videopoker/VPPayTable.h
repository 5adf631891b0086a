#pragma once

#include "Payout.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// A video poker machine's pay table: one row per paying result, amounts for 1 to 5 coins.
class VPPayTable {
public:
    static constexpr int MAX_COINS = 5;

    // The table of a variation; Jacks or Better's for any value other than 1 and 2. Row names
    // come from the text table, so it must hold the machine's texts.
    static VPPayTable forVariation(int variation);

    const std::vector<Payout>& rows() const { return rows_; }
    // The row paying `resultId`; none when the variation does not pay it.
    const Payout* row(int resultId) const;
    // What the 5-coin royal flush pays beyond five times its 1-coin amount.
    std::int32_t topHandBonus() const;
    // The most any hand pays for `coins` coins.
    std::int32_t highestAmount(int coins) const;

private:
    explicit VPPayTable(std::vector<Payout> rows) : rows_(std::move(rows)) {}

    std::vector<Payout> rows_;
};

}  // namespace kelvary
