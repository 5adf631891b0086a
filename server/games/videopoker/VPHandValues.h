#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvary {

// What the machine's evaluation reads from a set of cards (the whole hand, or in Deuces Wild the
// cards that are not deuces). Ranks count the ace as 14 and the joker as 0; at most one joker
// is looked at as a joker.
class VPHandValues {
public:
    static constexpr int JOKER_RANK = 0;
    static constexpr int ACE_HIGH = 14;
    static constexpr int ACE_LOW = 1;
    static constexpr int JACK = 11;
    static constexpr int TEN = 10;

    explicit VPHandValues(const std::vector<std::uint8_t>& codes);

    // The evaluation rank of a card code: 0 for the joker, 2..14 otherwise.
    static int rankOf(std::uint8_t code);
    static int suitOf(std::uint8_t code);

    bool hasJoker() const { return joker_; }
    // G: ranks other than the joker's that occur at least twice.
    int groups() const { return groups_; }
    // L: the largest of those counts, 1 when there is none.
    int largestGroup() const { return largestGroup_; }
    // S: the most cards of one suit, the joker not counted.
    int sameSuit() const { return sameSuit_; }
    // The rank of the lowest pair, if any.
    std::optional<int> pairRank() const { return pairRank_; }
    // The lowest rank, skipping the joker; 0 for no cards.
    int lowest() const { return lowest_; }
    // The last rank minus the first, with the ace low where that applies and L is 1.
    int spread() const { return spread_; }

    bool straight() const { return straight_; }
    bool flush() const { return (joker_ && sameSuit_ >= 4) || sameSuit_ == FULL_HAND; }
    bool trips() const { return (joker_ && largestGroup_ >= 2) || largestGroup_ >= 3; }
    bool quads() const { return (joker_ && largestGroup_ >= 3) || largestGroup_ >= 4; }
    bool twoPairs() const { return (joker_ && groups_ >= 1 && largestGroup_ < 4) || groups_ >= 2; }
    bool fullHouse() const;

private:
    static constexpr int FULL_HAND = 5;

    // The ranks with a low ace moved to the front (behind the joker) when the others are all low.
    std::vector<int> aceLowRanks() const;
    bool isStraight(const std::vector<int>& aceLow) const;

    std::vector<int> ranks_;
    bool joker_ = false;
    int groups_ = 0;
    int largestGroup_ = 1;
    int sameSuit_ = 0;
    std::optional<int> pairRank_;
    int lowest_ = 0;
    int spread_ = 0;
    bool straight_ = false;
};

}  // namespace kelvary
