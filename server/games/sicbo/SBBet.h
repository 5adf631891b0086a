#pragma once

#include "Bet.h"

#include <cstdint>
#include <string>

namespace kelvary {

// One bet of a sic bo round: a type, the spot it is on and its stake.
class SBBet : public Bet {
public:
    SBBet(int type, int spot, std::int32_t amount);

    int spot() const { return spot_; }
    std::int32_t amount() const { return amount_; }
    // The type in decimal, then "-" and the spot when there is one, e.g. "3-10".
    const std::string& key() const { return key_; }
    // What the settlement returned, stake included; 0 when the bet lost.
    std::int32_t won() const { return won_; }
    void setWon(std::int32_t won) { won_ = won; }

    std::string toString() const;

private:
    int spot_;
    std::int32_t amount_;
    std::string key_;
    std::int32_t won_ = 0;
};

}  // namespace kelvary
