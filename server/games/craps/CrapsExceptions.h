#pragma once

#include "CasinoExceptions.h"

namespace kelvary::craps {

// A bet the table does not take now: an unknown type, a number the type has no spot for, odds
// beyond the multiple, a bet not on the table or a change the bet does not allow. Its text, when
// it has one, is shown to the player before the refusal.
class WrongBetException : public MessageNAKException {
public:
    using MessageNAKException::MessageNAKException;
};

}  // namespace kelvary::craps
