#pragma once

#include "Bet.h"
#include "Card.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kelvary {

// The settlement of one hand or bet. Each engine decides what its fields carry.
struct RoundTotals {
    using Item = std::variant<Card, std::int32_t, Bet>;

    int result = 0;
    int realResult = 0;
    std::int32_t regMoney = 0;   // the regular money paid
    std::int32_t progMoney = 0;  // kept apart from regMoney: a jackpot win or another side payment
    std::vector<Item> items;

    // "RoundTotals : result ..." for the log.
    std::string toString() const;
};

}  // namespace kelvary
