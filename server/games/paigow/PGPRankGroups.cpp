/*
 * Files a hand's cards into lists by how many share a rank. The constructor fills the lists once,
 * from ace down to two. rankOf and comparisonRanks rely on that highest-first order.
 */
#include "PGPRankGroups.h"

#include "PGPCardOrder.h"
#include "PokerHand.h"

namespace kelvary {

namespace {

constexpr int LOWEST_RANK = 2;

}  // namespace

PGPRankGroups::PGPRankGroups(const std::vector<Card>& sorted)
{
    for (int rank = PGPCardOrder::ACE_HIGH; rank >= LOWEST_RANK; --rank) {
        Group group{rank, {}};
        for (std::size_t position = 0; position < sorted.size(); ++position) {
            if (PGPCardOrder::rank(sorted[position]) == rank)
                group.positions.push_back(position);
        }
        const std::size_t size = group.positions.size();
        // A pair lands in groups_[1], as sizes count from 1; ranks without a card and groups above
        // five are left out.
        if (size > 0 && size <= LARGEST_GROUP)
            groups_[size - 1].push_back(std::move(group));
    }
}

int PGPRankGroups::rankOf(std::size_t size, std::size_t index) const
{
    const std::vector<Group>& groups = ofSize(size);
    return index < groups.size() ? groups[index].rank : 0;
}

int PGPRankGroups::pairType() const
{
    if (!fives().empty())
        return PokerHand::FIVE_OF_A_KIND;
    if (!quads().empty())
        return PokerHand::FOUR_OF_A_KIND;
    // Two trips without a pair count as three of a kind here, not as a full house.
    if (!trips().empty())
        return pairs().empty() ? PokerHand::THREE_OF_A_KIND : PokerHand::FULL_HOUSE;
    if (pairs().size() >= 2)
        return PokerHand::TWO_PAIRS;
    return pairs().empty() ? PokerHand::NOTHING : PokerHand::PAIR;
}

std::vector<int> PGPRankGroups::comparisonRanks() const
{
    std::vector<int> ranks;
    // Group size outweighs rank: K K 9 9 A gives 13, 9, 14.
    for (std::size_t size = LARGEST_GROUP; size >= 1; --size) {
        for (const Group& group : ofSize(size))
            ranks.push_back(group.rank);
    }
    return ranks;
}

}  // namespace kelvary
