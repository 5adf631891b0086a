/*
 * Grades a final five-card hand under the rules of one variation. Each variation reads the hand's
 * features from VPHandValues and runs a list of tests through Verdict, where a later success
 * replaces an earlier one. The tests therefore run from the weakest hand to the strongest, and
 * moving one can change results even if its condition stays the same. A hand that passes none is
 * VP_NOTHING.
 */
#include "VPHandEvaluator.h"

#include "VPHandValues.h"
#include "VPMessageTypes.h"

#include <algorithm>

namespace kelvary {

namespace {

constexpr int DEUCE = 2;
constexpr int HAND_SIZE = 5;
constexpr int FOUR = 4;

// Applies the tests in order; the last one that holds gives the result.
class Verdict {
public:
    void whenHolds(bool condition, int result)
    {
        if (condition)
            result_ = result;
    }
    int result() const { return result_; }

private:
    int result_ = VP_NOTHING;
};

}  // namespace

int VPHandEvaluator::evaluate(int variation, const std::vector<std::uint8_t>& hand)
{
    switch (variation) {
    case VP_JACKS_OR_BETTER: return jacksOrBetter(hand);
    case VP_DEUCES_WILD: return deucesWild(hand);
    case VP_JOKERS_WILD: return jokersWild(hand);
    default: return VP_NOTHING;
    }
}

int VPHandEvaluator::jacksOrBetter(const std::vector<std::uint8_t>& hand)
{
    const VPHandValues v(hand);
    const bool straightFlush = v.flush() && v.straight();
    Verdict verdict;
    verdict.whenHolds(v.pairRank() && *v.pairRank() >= VPHandValues::JACK, VP_JACKS_OR_BETTER_PAIR);
    verdict.whenHolds(v.twoPairs(), VP_TWO_PAIRS);
    verdict.whenHolds(v.trips(), VP_THREE_OF_A_KIND);
    verdict.whenHolds(v.straight(), VP_STRAIGHT);
    verdict.whenHolds(v.flush(), VP_FLUSH);
    verdict.whenHolds(v.fullHouse(), VP_FULL_HOUSE);
    verdict.whenHolds(v.quads(), VP_FOUR_OF_A_KIND);
    verdict.whenHolds(straightFlush, VP_STRAIGHT_FLUSH);
    // The lowest rank counts the ace as 14, so ten to ace passes, while ace to five has a lowest
    // rank of 2 and stays a straight flush.
    verdict.whenHolds(!v.hasJoker() && straightFlush && v.lowest() >= VPHandValues::TEN, VP_ROYAL_FLUSH);
    return verdict.result();
}

int VPHandEvaluator::jokersWild(const std::vector<std::uint8_t>& hand)
{
    const VPHandValues v(hand);
    const bool straightFlush = v.flush() && v.straight();
    const bool royal = straightFlush && v.lowest() >= VPHandValues::TEN;
    Verdict verdict;
    verdict.whenHolds(v.twoPairs(), VP_TWO_PAIRS);
    verdict.whenHolds(v.trips(), VP_THREE_OF_A_KIND);
    verdict.whenHolds(v.straight(), VP_STRAIGHT);
    verdict.whenHolds(v.flush(), VP_FLUSH);
    verdict.whenHolds(v.fullHouse(), VP_FULL_HOUSE);
    verdict.whenHolds(v.quads(), VP_FOUR_OF_A_KIND);
    verdict.whenHolds(straightFlush, VP_STRAIGHT_FLUSH);
    verdict.whenHolds(v.hasJoker() && royal, VP_WILD_ROYAL_FLUSH);
    // Four equal cards and the joker also pass the four of a kind test above; coming later, this
    // one wins.
    verdict.whenHolds(v.hasJoker() && v.largestGroup() == FOUR, VP_FIVE_OF_A_KIND);
    verdict.whenHolds(!v.hasJoker() && royal, VP_ROYAL_FLUSH);
    return verdict.result();
}

int VPHandEvaluator::deucesWild(const std::vector<std::uint8_t>& hand)
{
    // The deuces are wild: the values are read from the other cards only.
    std::vector<std::uint8_t> others;
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(others),
                 [](std::uint8_t code) { return VPHandValues::rankOf(code) != DEUCE; });
    const int w = static_cast<int>(hand.size() - others.size());
    const VPHandValues v(others);
    const int l = v.largestGroup();
    const int g = v.groups();
    // The deuces fill the gaps: with two of them 5, 7 and 9 have a spread of 4 and make a
    // straight.
    const bool straightRun = l < 2 && v.spread() < HAND_SIZE;
    const bool allOneSuit = w + v.sameSuit() == HAND_SIZE;

    Verdict verdict;
    verdict.whenHolds(w >= 2 || (w == 1 && l >= 2) || (w == 0 && l >= 3), VP_THREE_OF_A_KIND);
    verdict.whenHolds(straightRun, VP_STRAIGHT);
    verdict.whenHolds(allOneSuit, VP_FLUSH);
    // Some of these cases are better hands, which the next tests pick up: two deuces and a pair
    // give w + l = 4, four of a kind. One deuce with two pairs remains a full house.
    verdict.whenHolds(w >= 3 || (w == 2 && l >= 2) || (w == 1 && (l == 3 || g >= 2)) || (w == 0 && v.fullHouse()),
                      VP_FULL_HOUSE);
    verdict.whenHolds(w + l >= FOUR, VP_FOUR_OF_A_KIND);
    verdict.whenHolds(straightRun && allOneSuit, VP_STRAIGHT_FLUSH);
    verdict.whenHolds(w + l == HAND_SIZE, VP_FIVE_OF_A_KIND);
    verdict.whenHolds(w >= 1 && straightRun && allOneSuit && v.lowest() >= VPHandValues::TEN, VP_WILD_ROYAL_FLUSH);
    // Four deuces with any fifth card also count as five of a kind, 4 + 1, so this test has to
    // follow that one.
    verdict.whenHolds(w == FOUR, VP_FOUR_DEUCES);
    verdict.whenHolds(w == 0 && v.flush() && v.straight() && v.lowest() >= VPHandValues::TEN, VP_ROYAL_FLUSH);
    return verdict.result();
}

}  // namespace kelvary
