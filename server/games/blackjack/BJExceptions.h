#pragma once

#include "CasinoExceptions.h"

namespace kelvary {

// A hit on a hand that takes no more cards.
class NoMoreCardsException : public MessageNAKException {
public:
    using MessageNAKException::MessageNAKException;
};

// A double the rules do not allow for the hand.
class DoubleDownException : public MessageNAKException {
public:
    using MessageNAKException::MessageNAKException;
};

// A split the rules do not allow for the hand.
class SplitException : public MessageNAKException {
public:
    using MessageNAKException::MessageNAKException;
};

// A result asked for while the dealer still has to draw.
class DealerHasNotFinishedException : public MessageNAKException {
public:
    using MessageNAKException::MessageNAKException;
};

}  // namespace kelvary
