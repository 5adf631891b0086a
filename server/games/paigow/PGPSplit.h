#pragma once

#include "Card.h"

#include <vector>

namespace kelvary {

// Seven cards split into the five-card high hand and the two-card low hand.
struct PGPSplit {
    std::vector<Card> high;
    std::vector<Card> low;
};

}  // namespace kelvary
