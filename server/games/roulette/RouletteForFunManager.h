#pragma once

#include "AbstractCasinoManager.h"
#include "RouletteBet.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvary {

// The roulette table: the limits on a spin's total stake, the wheel and the settlement.
class RouletteForFunManager : public AbstractCasinoManager {
public:
    static constexpr std::int16_t GAME_NUMBER = 6;
    static constexpr std::int16_t VARIATION = 0;
    static constexpr std::int32_t TABLE_MAXIMUM = 20000;

    // What one spin came to.
    struct Spin {
        int number;
        std::int32_t totalPaid;
    };

    RouletteForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // The table's start: its game number and variation become its table settings.
    void startTable();

    // Counts the spin as a round, checks every bet and the total against the limits, takes the
    // total, spins and pays. Refused (WrongBetException, WrongAmountException) with the balance
    // untouched when a spot is off the layout, a stake is negative or the total is outside the
    // limits. Each bet keeps its return.
    Spin spin(std::vector<RouletteBet>& bets);

    // The pocket of the next spin, once; a value outside 1..38 leaves the next spin random.
    void setNextNumber(std::int32_t number) { nextNumber_ = number; }

private:
    static void checkBets(const std::vector<RouletteBet>& bets);
    void checkTotal(std::int64_t total);
    int drawNumber();

    std::optional<std::int32_t> nextNumber_;
};

}  // namespace kelvary
