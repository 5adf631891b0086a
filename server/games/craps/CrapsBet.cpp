/*
 * Answers which kind of bet this is from its type and number, and formats the bet for the log.
 */
#include "CrapsBet.h"

#include "CrapsMessageTypes.h"

namespace kelvary {

CrapsBet::CrapsBet(int type, int number, std::int32_t amount, int id)
    : Bet(type), number_(number), amount_(amount), id_(id)
{
}

// A range test, which relies on the four line types having neighbouring codes.
bool CrapsBet::isLineBet() const { return type() >= CRAPS_PASS_LINE && type() <= CRAPS_DONT_COME; }

// Number 0 means no point yet.
bool CrapsBet::isContract() const { return (type() == CRAPS_PASS_LINE || type() == CRAPS_COME) && number_ > 0; }

std::string CrapsBet::toString() const
{
    return "[id " + std::to_string(id_) + " type " + std::to_string(type()) + " number " + std::to_string(number_) +
           " amount " + std::to_string(amount_) + " odds " + std::to_string(odds_) + " won " + std::to_string(won_) +
           "]";
}

}  // namespace kelvary
