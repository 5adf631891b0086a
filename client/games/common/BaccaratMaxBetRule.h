#pragma once

#include "MaxBetPopUp.h"

#include <cstdint>

namespace tabrina {

// The maximum-bet refusal of the baccarat table: one count for the whole client; every third
// refusal shows the player a modal box, when the toolkit configuration has its text.
class BaccaratMaxBetRule {
public:
    static constexpr std::int32_t kRefusalsPerPopUp = 3;

    explicit BaccaratMaxBetRule(MaxBetPopUp popUp);
    // The client's one count, showing through the frame's message box.
    static BaccaratMaxBetRule& clientWide();

    // True when the amount is above the maximum and so refused.
    bool checkMaxBet(std::int32_t amount, std::int32_t maximum);
    std::int32_t count() const { return count_; }

private:
    MaxBetPopUp popUp_;
    std::int32_t count_ = 0;
};

}  // namespace tabrina
