#pragma once

#include "AbstractCasinoManager.h"
#include "Payout.h"
#include "SlotEvaluator.h"
#include "SlotProgressive.h"
#include "SlotVariation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvary {

// The slot machine: the reels of its variation, the spin, the evaluation, the bonus draw, the
// progressive jackpots and the payment.
class SlotForFunManager : public AbstractCasinoManager {
public:
    static constexpr int MIN_COINS = 1;
    static constexpr int MAX_COINS = 3;
    static constexpr int STOP_BYTES = 4;

    // What one spin came to.
    struct Spin {
        std::int32_t win;         // the regular win, a jackpot included
        std::int32_t bonusMoney;
        int row;                  // 0-based from the top; -1 without a regular win
        int bonusLevel;           // 0 without a bonus
        std::array<int, STOP_BYTES> shownStops;  // as the machine shows them; the last is 0

        std::int32_t paid() const { return win + bonusMoney; }
    };

    SlotForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // The machine's start: its game number and variation become its table settings and the
    // variation's reels and pay table are set up. MessageNAKException for a variation outside 0..3.
    void startTable(std::int16_t variation);
    const SlotVariation& machine() const { return *machine_; }
    const std::vector<Payout>& payTable() const { return payTable_; }

    // Checks the coins (1..3) and the denomination (positive) before anything is taken, counts
    // the round, takes the stake, spins and pays. Refused with the balance as it was
    // (WrongAmountException).
    Spin spin(int coins, std::int32_t denomination);

    // The progressive jackpot at a denomination; MessageNAKException on a machine without one or
    // for a denomination outside 1..32767.
    std::int32_t jackpot(std::int32_t denomination) const;

    // The stops of the next spin, as the machine shows them; MessageNAKException unless there
    // are three stops within the machine's symbols.
    void stackStops(const std::vector<std::int8_t>& stops);

private:
    // The bonus machine shows symbols 1 and 2 exchanged.
    int shown(int symbol) const;
    SlotEvaluator::Stops drawStops();
    std::int64_t highestWin(int coins, std::int32_t denomination) const;
    static void checkDenomination(std::int32_t denomination);

    const SlotVariation* machine_;
    std::vector<Payout> payTable_;
    SlotProgressive progressive_;
    std::optional<SlotEvaluator::Stops> stackedStops_;
};

}  // namespace kelvary
