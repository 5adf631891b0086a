#pragma once

#include "Bet.h"

#include <cstdint>
#include <string>

namespace kelvary {

// One stake on one spot of the layout, and what it returned once the wheel has stopped.
class RouletteBet : public Bet {
public:
    // The kind comes from the spot; a spot outside the layout gets none.
    RouletteBet(std::int32_t spot, std::int32_t stake);

    std::int32_t spot() const { return spot_; }
    std::int32_t stake() const { return stake_; }
    std::int32_t win() const { return win_; }

    // Stores the return for the pocket `number`: stake times the spot's multiplier, or 0.
    void settle(int number);

    // "spot 17 (Single Number) stake 500" for the log and for refusals.
    std::string description() const;

private:
    std::int32_t spot_;
    std::int32_t stake_;
    std::int32_t win_ = 0;
};

}  // namespace kelvary
