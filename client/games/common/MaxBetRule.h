#pragma once

#include "MaxBetPopUp.h"

#include <cstdint>
#include <string_view>

namespace tabrina {

// The refusal of a chip that would take a bet above its maximum (blackjack and craps). Most
// refusals are silent; every (N + 1)-th shows the player a modal box, N being
// "globals.strings.numTimesBeforePopUp" of the toolkit configuration, so that a player clicking
// on a full spot is told, but not nagged. The count belongs to the table.
class MaxBetRule {
public:
    static constexpr std::int32_t kDefaultTimesBeforePopUp = 2;
    static constexpr std::string_view kDefaultText = "Sorry, you've reached the maximum bet.";

    // Without a pop-up the box is the frame's.
    MaxBetRule();
    explicit MaxBetRule(MaxBetPopUp popUp);

    // True when the amount is refused.
    bool checkMaxBet(std::int32_t amount, std::int32_t maximum);

private:
    static std::int32_t timesBeforePopUp();
    static std::string_view popUpText();

    MaxBetPopUp popUp_;
    std::int32_t counter_ = 0;
};

}  // namespace tabrina
