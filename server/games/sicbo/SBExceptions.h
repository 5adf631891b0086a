#pragma once

#include "CasinoExceptions.h"

namespace kelvary::sicbo {

// A bet of a type the layout does not have, or on a spot its type does not take; the whole
// round is refused.
class WrongBetException : public MessageNAKException {
public:
    using MessageNAKException::MessageNAKException;
};

}  // namespace kelvary::sicbo
