/*
 * Refuses amounts above a maximum and keeps the running count that decides which refusals also
 * call the pop-up function.
 */
#include "BaccaratMaxBetRule.h"

namespace tabrina {

BaccaratMaxBetRule::BaccaratMaxBetRule(MaxBetPopUp popUp) : popUp_(std::move(popUp)) {}

BaccaratMaxBetRule& BaccaratMaxBetRule::clientWide()
{
    static BaccaratMaxBetRule rule(&showMaxBetBox);
    return rule;
}

bool BaccaratMaxBetRule::checkMaxBet(std::int32_t amount, std::int32_t maximum)
{
    if (amount <= maximum) {
        return false;
    }
    if (++count_ == kRefusalsPerPopUp) {
        // The count restarts even when no text is found, so the next try comes three refusals
        // later.
        count_ = 0;
        if (const auto text = maxBetReachedText()) {
            popUp_(*text);
        }
    }
    return true;
}

}  // namespace tabrina
