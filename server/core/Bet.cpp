/*
 * Reads bet properties through find, so asking for a missing name throws and adds no entry, and
 * builds bets that carry both limits.
 */
#include "Bet.h"

#include "CasinoExceptions.h"

namespace kelvary {

double Bet::get(const std::string& name) const
{
    const auto found = properties_.find(name);
    if (found == properties_.end())
        throw CasinoException("Bet " + std::to_string(type_) + " has no property " + name);
    return found->second;
}

Bet Bet::limit(int type, double minimum, double maximum)
{
    Bet bet(type);
    bet.put(MIN, minimum);
    bet.put(MAX, maximum);
    return bet;
}

}  // namespace kelvary
