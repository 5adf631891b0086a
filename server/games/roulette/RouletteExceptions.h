#pragma once

#include "CasinoExceptions.h"

namespace kelvary {

// A bet the layout does not have, or one with a negative stake; the whole spin is refused.
class WrongBetException : public CasinoException {
public:
    using CasinoException::CasinoException;
};

}  // namespace kelvary
