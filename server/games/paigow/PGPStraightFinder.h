#pragma once

#include "Card.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kelvary {

// Finds the straight the house plays among some of a sorted hand's cards. It takes the longest
// run of consecutive ranks (the ace also below the two, the joker filling one missing rank or
// extending the run), the highest such run when there are several, one card per rank. Of a run of
// five it plays all five; of a longer run the lowest five, except that an ace counted below the two
// leaves the run first, so that the spare high cards (or that ace) can go to the low hand.
class PGPStraightFinder {
public:
    using Positions = std::vector<std::size_t>;

    static constexpr std::size_t STRAIGHT_LENGTH = 5;

    // The positions (into `sorted`, ascending) of the five straight cards chosen among the
    // positions `among`; nothing when they hold no straight.
    static std::optional<Positions> find(const std::vector<Card>& sorted, const Positions& among);
};

}  // namespace kelvary
