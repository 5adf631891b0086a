/*
 * Reduces a set of card codes to the figures the evaluator tests. The constructor does all the
 * work once: it counts ranks and suits without the joker, sorts the ranks, and derives groups,
 * lowest rank, spread and straight from them. Later steps use the results of earlier ones, so
 * their order matters.
 */
#include "VPHandValues.h"

#include "Card.h"

#include <algorithm>
#include <array>

namespace kelvary {

namespace {

// A low ace makes a straight only with cards up to five.
constexpr int HIGHEST_WITH_LOW_ACE = 5;

}  // namespace

int VPHandValues::rankOf(std::uint8_t code)
{
    if (code == Card::JOKER_CODE)
        return JOKER_RANK;
    // Remainder 0 is the ace and becomes 14; remainder 1 is the two.
    const int rank = code % Card::RANKS_PER_SUIT;
    return rank == 0 ? ACE_HIGH : rank + 1;
}

int VPHandValues::suitOf(std::uint8_t code)
{
    return code == Card::JOKER_CODE ? 0 : code / Card::RANKS_PER_SUIT + 1;
}

VPHandValues::VPHandValues(const std::vector<std::uint8_t>& codes)
{
    std::array<int, ACE_HIGH + 1> rankCounts{};
    std::array<int, Card::SUITS + 1> suitCounts{};
    ranks_.reserve(codes.size());
    for (const std::uint8_t code : codes) {
        const int rank = rankOf(code);
        ranks_.push_back(rank);
        if (rank != JOKER_RANK) {
            ++rankCounts[static_cast<std::size_t>(rank)];
            ++suitCounts[static_cast<std::size_t>(suitOf(code))];
        }
    }
    std::sort(ranks_.begin(), ranks_.end());
    // The joker's rank of 0 sorts first, so the front shows whether there is one.
    joker_ = !ranks_.empty() && ranks_.front() == JOKER_RANK;

    for (int rank = 0; rank <= ACE_HIGH; ++rank) {
        const int count = rankCounts[static_cast<std::size_t>(rank)];
        if (count < 2)
            continue;
        ++groups_;
        largestGroup_ = std::max(largestGroup_, count);
        // Ranks run upwards, so the first one kept is the lowest pair.
        if (!pairRank_)
            pairRank_ = rank;
    }
    sameSuit_ = *std::max_element(suitCounts.begin(), suitCounts.end());

    const std::size_t firstPlain = joker_ ? 1 : 0;
    lowest_ = firstPlain < ranks_.size() ? ranks_[firstPlain] : 0;

    const std::vector<int> aceLow = aceLowRanks();
    const std::vector<int>& spreadRanks = largestGroup_ == 1 ? aceLow : ranks_;
    spread_ = spreadRanks.empty() ? 0 : spreadRanks.back() - spreadRanks.front();
    straight_ = largestGroup_ == 1 && isStraight(aceLow);
}

std::vector<int> VPHandValues::aceLowRanks() const
{
    std::vector<int> ranks = ranks_;
    const std::size_t size = ranks.size();
    // With 2, 3, 4, 5 and 14 the ace moves to the front as 1; with 13 beside it, it stays high.
    if (size < 2 || ranks[size - 1] != ACE_HIGH || ranks[size - 2] > HIGHEST_WITH_LOW_ACE)
        return ranks;
    ranks.pop_back();
    ranks.insert(ranks.begin() + (joker_ ? 1 : 0), ACE_LOW);
    return ranks;
}

bool VPHandValues::isStraight(const std::vector<int>& aceLow) const
{
    const int count = static_cast<int>(aceLow.size());
    if (!joker_)
        return count > 0 && aceLow.back() - aceLow.front() == count - 1;
    if (count < 2)
        return false;
    // Four plain cards with a joker: 5, 6, 8, 9 span 4 and the joker fills the gap; 5, 6, 7, 8
    // span 3 and it goes on an end.
    const int span = aceLow.back() - aceLow[1];
    return span == count - 1 || span == count - 2;
}

bool VPHandValues::fullHouse() const
{
    if (groups_ <= 1 && largestGroup_ < 3)
        return false;
    return (joker_ && (largestGroup_ == 3 || groups_ == 2)) || (largestGroup_ == 3 && groups_ == 2);
}

}  // namespace kelvary
