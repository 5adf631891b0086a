#pragma once

#include "MoneyModel.h"
#include "RoundPolicy.h"
#include "TestRandom.h"

#include <cstdint>
#include <iterator>

namespace kelvary_testing {

// What the policies of the card tables share: the table, the money model and the run's choices,
// and the bets their clients type, within the limits of 5 to 200 dollars or just past them.
template <typename Table>
class TablePolicy : public RoundPolicy<typename Table::Outcome> {
public:
    TablePolicy(Table& table, MoneyModel& money, TestRandom& random) : table_(table), money_(money), random_(random)
    {
    }

protected:
    std::int32_t randomBet()
    {
        static constexpr std::int32_t BETS[] = {500, 1000, 2500, 20000, 499, 20001, 0, -500};
        return random_.chance(0.3) ? 500 + random_.pick(19501) : BETS[random_.pick(std::size(BETS))];
    }

    Table& table_;
    MoneyModel& money_;
    TestRandom& random_;
};

}  // namespace kelvary_testing
