#pragma once

#include "Card.h"
#include "PGPRankGroups.h"
#include "PGPSplit.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kelvary {

// The dealer's fixed way of splitting seven cards. The rank groups (the joker as an ace) give a
// low hand by a table of pair rules; a royal flush, straight flush, flush or straight found among
// the cards is played instead when it ranks above the groups' own value. Of several such options
// the one that leaves the better low hand is taken.
class PGPHouseWay {
public:
    explicit PGPHouseWay(const std::vector<Card>& seven);

    // The five cards not played low, then the two low cards, each in sorted order.
    PGPSplit split() const;

private:
    using Positions = std::vector<std::size_t>;

    // A straight, flush or royal hand the five high cards could make, and the two cards it
    // leaves for the low hand.
    struct Option {
        int category;
        Positions low;
    };

    Positions lowByGroups() const;
    Positions lowWithTwoPairs() const;
    Positions lowWithTrips() const;
    Positions lowWithFullHouse() const;
    Positions lowWithQuads() const;
    Positions lowWithFive() const;
    Positions twoHighestSingles() const;
    static Positions firstTwo(const PGPRankGroups::Group& group);

    bool looksForStraightsAndFlushes() const;
    std::vector<Option> options() const;
    // The cards of the one suit that holds five or more of the seven, or four and the joker,
    // with the joker; empty when no suit does.
    Positions suited() const;
    std::optional<Option> royal(const Positions& suitedCards) const;
    std::optional<Option> flush(const Positions& suitedCards) const;
    std::optional<Option> straight(int category, const Positions& among) const;
    Option choose(const std::vector<Option>& found) const;
    bool replaces(const Option& later, const Option& candidate) const;

    int rankAt(std::size_t position) const;
    bool isPair(const Positions& low) const;
    Positions complement(const Positions& five) const;
    static Positions cardsOf(const Positions& from, std::size_t first, std::size_t count);

    std::vector<Card> sorted_;
    PGPRankGroups groups_;
    int pairType_;
};

}  // namespace kelvary
