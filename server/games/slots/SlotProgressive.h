#pragma once

#include <cstdint>
#include <map>

namespace kelvary {

// The progressive jackpot of a machine, one per denomination: a base in hundredths of a coin
// (10000 coins) plus what the spins at that denomination have contributed, in cents.
class SlotProgressive {
public:
    static constexpr std::int32_t BASE_START = 1000000;
    // Contributions stop growing a jackpot past this many cents, so that a jackpot and the
    // regular win paid with it always fit a 32-bit amount.
    static constexpr std::int32_t CEILING = 1'000'000'000;
    static constexpr std::int32_t MAX_DENOMINATION = 32767;

    // The jackpot at a denomination of 1..MAX_DENOMINATION cents: 0.01 * d * base + counter(d).
    std::int32_t jackpot(std::int32_t denomination) const;
    // A spin's share: stake / 20 when the stake is 20 cents or more, otherwise stake / denomination.
    void contribute(std::int32_t stake, std::int32_t denomination);
    // Pays the jackpot out: the amount it held; the counter and the base start again.
    std::int32_t payOut(std::int32_t denomination);

private:
    static constexpr std::int32_t CONTRIBUTION_DIVISOR = 20;
    static constexpr std::int32_t HUNDREDTHS = 100;

    std::int64_t baseCents(std::int32_t denomination) const;
    std::int32_t counter(std::int32_t denomination) const;

    std::int32_t base_ = BASE_START;
    std::map<std::int32_t, std::int32_t> counters_;
};

}  // namespace kelvary
