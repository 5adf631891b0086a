#include "RouletteBet.h"

#include "GameResources.h"
#include "RouletteLayout.h"

namespace kelvary {

RouletteBet::RouletteBet(std::int32_t spot, std::int32_t stake)
    : Bet(RouletteLayout::kindOf(spot)), spot_(spot), stake_(stake)
{
}

void RouletteBet::settle(int number)
{
    // The spin accepts only stakes whose largest return stays far inside the 32-bit range.
    win_ = RouletteLayout::covers(spot_, number) ? static_cast<std::int32_t>(RouletteLayout::returnFor(spot_, stake_)) : 0;
}

std::string RouletteBet::description() const
{
    const std::string kindName = GameResources::getString(RouletteLayout::nameKeyOf(spot_));
    return "spot " + std::to_string(spot_) + (kindName.empty() ? "" : " (" + kindName + ")") + " stake " +
           std::to_string(stake_);
}

}  // namespace kelvary
