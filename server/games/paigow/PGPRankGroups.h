#pragma once

#include "Card.h"

#include <cstddef>
#include <vector>

namespace kelvary {

// The cards of a sorted hand grouped by rank, the joker counted as one more ace (and first in
// the ace group): singles, pairs, trips, quads and five aces, each list from the highest rank
// down. Every group keeps the positions of its cards in the sorted hand, lowest first.
class PGPRankGroups {
public:
    struct Group {
        int rank;  // ace and joker 14
        std::vector<std::size_t> positions;
    };

    static constexpr std::size_t LARGEST_GROUP = 5;

    explicit PGPRankGroups(const std::vector<Card>& sorted);

    // The groups of `size` cards (1 singles ... 5 five of a kind), highest rank first.
    const std::vector<Group>& ofSize(std::size_t size) const { return groups_[size - 1]; }
    const std::vector<Group>& singles() const { return ofSize(1); }
    const std::vector<Group>& pairs() const { return ofSize(2); }
    const std::vector<Group>& trips() const { return ofSize(3); }
    const std::vector<Group>& quads() const { return ofSize(4); }
    const std::vector<Group>& fives() const { return ofSize(5); }
    // The rank of the `index`-th group of `size` cards; 0 when there is none.
    int rankOf(std::size_t size, std::size_t index) const;

    // The hand's value by its groups alone, as a PokerHand category: five of a kind, four of a
    // kind, full house (trips and a pair), three of a kind, two pairs, pair or nothing.
    int pairType() const;
    // The ranks in the order hands compare them: the five, the quads, the trips, the pairs and
    // then the singles, each from the highest.
    std::vector<int> comparisonRanks() const;

private:
    std::vector<Group> groups_[LARGEST_GROUP];
};

}  // namespace kelvary
