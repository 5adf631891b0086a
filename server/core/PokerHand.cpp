/*
 * Reduces a hand to sorted ranks, suits and repeat counts, then picks its category from those
 * values alone. setCards drives it: deriveValues must finish before classify, which calls
 * isStraight, since both read the derived fields. The joker stays out of the repeat counts, so the
 * rules below add its help explicitly. A category placed by setCategory lasts until the next
 * setCards.
 */
#include "PokerHand.h"

#include <algorithm>
#include <array>
#include <map>

namespace kelvary {

namespace {

// Indexed by the Category value, so the order must match the enum.
constexpr std::array<const char*, 14> CATEGORY_NAMES = {
    "Nothing",        "Pair",          "Two Pairs",   "Three of a Kind",   "Straight",
    "Flush",          "Full House",    "Four of a Kind", "Straight Flush", "Royal Flush",
    "Five of a Kind", "Joker Royal Flush", "Deuces Royal Flush", "Four Deuces"};

constexpr int STRAIGHT_LENGTH = 5;
// An ace below a six is played low in a straight.
constexpr int LOW_ACE_BELOW = 6;
constexpr int LOW_ACE = 1;
constexpr int ROYAL_LOWEST = 10;

int pokerRank(const Card& card)
{
    if (card.isJoker())
        return 0;
    return card.rank() == Card::ACE ? PokerHand::ACE_HIGH : card.rank();
}

}  // namespace

std::string PokerHand::categoryName(int category)
{
    if (category < 0 || category >= static_cast<int>(CATEGORY_NAMES.size()))
        return "";
    return CATEGORY_NAMES[static_cast<std::size_t>(category)];
}

void PokerHand::setCards(const std::vector<Card>& cards)
{
    cards_ = cards;
    codes_.clear();
    // The joker's 52 is kept; the invalid card's -1 becomes 255 in the unsigned byte.
    for (const Card& card : cards_)
        codes_.push_back(static_cast<std::uint8_t>(card.code()));
    deriveValues();
    category_ = cards_.empty() ? NOTHING : classify();
}

void PokerHand::deriveValues()
{
    ranks_.clear();
    suits_.clear();
    groups_.clear();
    std::map<int, int> rankCounts;
    std::map<int, int> suitCounts;
    for (const Card& card : cards_) {
        ranks_.push_back(pokerRank(card));
        suits_.push_back(card.isJoker() ? 0 : card.suit());
        if (!card.isJoker()) {
            ++rankCounts[pokerRank(card)];
            ++suitCounts[card.suit()];
        }
    }
    std::sort(ranks_.begin(), ranks_.end());
    std::sort(suits_.begin(), suits_.end());
    // The map is ordered by rank, so the counts are too: 4 4 9 9 9 gives 2, 3.
    for (const auto& [rank, count] : rankCounts) {
        if (count >= 2)
            groups_.push_back(count);
    }
    largestGroup_ = groups_.empty() ? 1 : *std::max_element(groups_.begin(), groups_.end());
    largestSameSuit_ = 0;
    for (const auto& [suit, count] : suitCounts)
        largestSameSuit_ = std::max(largestSameSuit_, count);
    // Sorting puts the joker's 0 in front, so the lowest real rank is the one after it.
    hasJoker_ = !ranks_.empty() && ranks_.front() == 0;
    if (ranks_.empty())
        lowestRank_ = 0;
    else
        lowestRank_ = hasJoker_ && ranks_.size() > 1 ? ranks_[1] : ranks_.front();
}

bool PokerHand::isStraight() const
{
    const auto count = static_cast<int>(ranks_.size());
    // The span tests below rely on distinct ranks: 5 5 7 8 9 also spans 4 but is no straight.
    if (count < STRAIGHT_LENGTH || !groups_.empty())
        return false;
    std::vector<int> ranks = ranks_;
    // 2 3 4 5 14 becomes 1 2 3 4 5. With a joker the 1 goes in behind the 0, so 0 2 3 4 14 becomes
    // 0 1 2 3 4.
    if (ranks.back() == ACE_HIGH && ranks[ranks.size() - 2] < LOW_ACE_BELOW) {
        ranks.pop_back();
        ranks.insert(ranks.begin() + (hasJoker_ ? 1 : 0), LOW_ACE);
    }
    if (!hasJoker_)
        return ranks.back() - ranks.front() == count - 1;
    // The joker fills one inner gap or extends an end: in a five-card hand, 5 6 8 9 spans 4 and 5
    // 6 7 8 spans 3.
    const int span = ranks.back() - ranks[1];
    return span == count - 1 || span == count - 2;
}

int PokerHand::classify() const
{
    const auto groupCount = groups_.size();
    const bool hasPair = std::adjacent_find(ranks_.begin(), ranks_.end()) != ranks_.end();
    const bool straight = isStraight();
    const bool flush = (hasJoker_ && largestSameSuit_ >= 4) || largestSameSuit_ >= 5;

    // A later match overwrites an earlier one, so the order of the rules is part of the result. K
    // K 4 4 with a joker passes pair, two pairs and three of a kind and ends as a full house.
    int category = NOTHING;
    if (hasPair)
        category = PAIR;
    if ((hasJoker_ && groupCount >= 1 && largestGroup_ < 4) || groupCount >= 2)
        category = TWO_PAIRS;
    if ((hasJoker_ && largestGroup_ >= 2) || largestGroup_ >= 3)
        category = THREE_OF_A_KIND;
    if (straight)
        category = STRAIGHT;
    if (flush)
        category = FLUSH;
    if ((hasJoker_ && (largestGroup_ == 3 || groupCount == 2)) || (largestGroup_ == 3 && groupCount == 2))
        category = FULL_HOUSE;
    // Three of a kind with a joker has also met the full house rule; this must follow to overwrite
    // it.
    if ((hasJoker_ && largestGroup_ >= 3) || largestGroup_ >= 4)
        category = FOUR_OF_A_KIND;
    if (straight && flush)
        category = STRAIGHT_FLUSH;
    if (straight && flush && lowestRank_ == ROYAL_LOWEST)
        category = ROYAL_FLUSH;
    if (largestGroup_ >= 5 || (largestGroup_ == 4 && hasJoker_))
        category = FIVE_OF_A_KIND;
    // Five of a kind cannot have replaced a royal flush here, because a straight has no repeated
    // rank.
    if (category == ROYAL_FLUSH && hasJoker_)
        category = JOKER_ROYAL_FLUSH;
    return category;
}

int PokerHand::highestPairRank() const
{
    // The ranks ascend, so the first equal neighbours met from the top are the highest pair: 4 4 9
    // 9 13 returns 9. An empty hand returns 0.
    for (auto it = ranks_.rbegin(); it != ranks_.rend(); ++it) {
        if (std::next(it) != ranks_.rend() && *std::next(it) == *it)
            return *it;
    }
    return ranks_.empty() ? 0 : ranks_.back();
}

}  // namespace kelvary
