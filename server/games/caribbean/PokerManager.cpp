#include "PokerManager.h"

#include <algorithm>
#include <map>

namespace kelvary {

namespace {

// Ranks ordered by how many cards share them, then by rank, highest first: the named groups
// before the kickers.
std::vector<int> groupedRanks(const PokerHand& hand)
{
    std::map<int, int> counts;
    for (const int rank : hand.ranks())
        ++counts[rank];
    std::vector<std::pair<int, int>> groups(counts.begin(), counts.end());
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first > b.first;
    });
    std::vector<int> ranks;
    for (const auto& [rank, count] : groups)
        ranks.push_back(rank);
    return ranks;
}

}  // namespace

bool PokerManager::isAceKingHigh(const PokerHand& hand)
{
    const std::vector<int>& ranks = hand.ranks();
    return hand.category() == PokerHand::NOTHING && ranks.size() >= 2 && ranks.back() == PokerHand::ACE_HIGH &&
           ranks[ranks.size() - 2] == PokerHand::ACE_HIGH - 1;
}

HandOrder PokerManager::compare(const PokerHand& hand, const PokerHand& other)
{
    if (hand.category() != other.category())
        return hand.category() > other.category() ? HandOrder::Higher : HandOrder::Lower;
    const std::vector<int> mine = tieBreakRanks(hand);
    const std::vector<int> theirs = tieBreakRanks(other);
    if (mine == theirs)
        return HandOrder::Equal;
    return mine > theirs ? HandOrder::Higher : HandOrder::Lower;
}

std::vector<int> PokerManager::tieBreakRanks(const PokerHand& hand)
{
    switch (hand.category()) {
    case PokerHand::STRAIGHT:
    case PokerHand::STRAIGHT_FLUSH:
        // The lowest card with the ace high, so a five-high straight stands with a six-high one.
        return {hand.ranks().front()};
    case PokerHand::THREE_OF_A_KIND:
    case PokerHand::FOUR_OF_A_KIND:
        return {groupedRanks(hand).front()};
    case PokerHand::ROYAL_FLUSH:
        return {};
    default:
        return groupedRanks(hand);
    }
}

}  // namespace kelvary
