#pragma once

#include "CasinoExceptions.h"

namespace kelvary {

// A split of the player's cards that the table refuses; the player may split again.
class WrongSplitException : public MessageNAKException {
public:
    using MessageNAKException::MessageNAKException;
};

}  // namespace kelvary
