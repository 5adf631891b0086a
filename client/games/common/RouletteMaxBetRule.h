#pragma once

#include "MaxBetPopUp.h"

#include <cstdint>
#include <string_view>

namespace tabrina {

// The maximum-bet refusal of the roulette and sic bo tables: one count-down for the whole
// client, so that every third refusal, in whichever game, shows the player a modal box.
class RouletteMaxBetRule {
public:
    static constexpr std::int32_t kRefusalsPerPopUp = 3;
    static constexpr std::string_view kDefaultText = "Sorry, you've reached the maximum bet.";

    explicit RouletteMaxBetRule(MaxBetPopUp popUp);
    // The client's one count-down, showing through the frame's message box.
    static RouletteMaxBetRule& clientWide();

    // True when the amount is above the maximum and so refused.
    bool checkMaxBet(std::int32_t amount, std::int32_t maximum);
    std::int32_t countDown() const { return countDown_; }

private:
    MaxBetPopUp popUp_;
    std::int32_t countDown_ = kRefusalsPerPopUp;
};

}  // namespace tabrina
