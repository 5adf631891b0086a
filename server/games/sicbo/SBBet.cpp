/*
 * Builds the bet's key once, when constructed: type 2 on spot 7 gives "2-7", on spot 0 just "2".
 */
#include "SBBet.h"

namespace kelvary {

SBBet::SBBet(int type, int spot, std::int32_t amount)
    : Bet(type), spot_(spot), amount_(amount), key_(std::to_string(type))
{
    if (spot > 0) {
        key_ += '-';
        key_ += std::to_string(spot);
    }
}

std::string SBBet::toString() const
{
    return "[" + key_ + " amount " + std::to_string(amount_) + " won " + std::to_string(won_) + "]";
}

}  // namespace kelvary
