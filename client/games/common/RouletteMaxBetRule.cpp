/*
 * Counts refused bets down and opens a box when the count reaches zero.
 */
#include "RouletteMaxBetRule.h"

namespace tabrina {

RouletteMaxBetRule::RouletteMaxBetRule(MaxBetPopUp popUp) : popUp_(std::move(popUp)) {}

RouletteMaxBetRule& RouletteMaxBetRule::clientWide()
{
    // Created on the first call and then shared, so refusals at different tables add up.
    static RouletteMaxBetRule rule(&showMaxBetBox);
    return rule;
}

bool RouletteMaxBetRule::checkMaxBet(std::int32_t amount, std::int32_t maximum)
{
    if (amount <= maximum) {
        return false;
    }
    // The count runs 3, 2, 1, 0.
    if (--countDown_ == 0) {
        countDown_ = kRefusalsPerPopUp;
        popUp_(maxBetReachedText().value_or(kDefaultText));
    }
    return true;
}

}  // namespace tabrina
