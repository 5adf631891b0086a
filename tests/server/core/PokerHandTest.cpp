/*
 * Checks how a poker hand is classified, with and without a joker, and which values it derives
 * from its cards. Hands are written as short names, which a helper turns into cards in the order
 * given.
 */
#include "PokerHand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvary {
namespace {

// Cards written as rank and suit letter ("10H", "AS", "KC"), "JOK" for the joker.
std::vector<Card> cards(const std::vector<std::string>& names)
{
    std::vector<Card> result;
    for (const std::string& name : names) {
        if (name == "JOK") {
            result.push_back(Card::joker());
            continue;
        }
        // Everything before the last letter is the rank, so "10H" gives 10.
        const std::string rankText = name.substr(0, name.size() - 1);
        const int rank = rankText == "A" ? 1 : rankText == "J" ? 11 : rankText == "Q" ? 12 : rankText == "K" ? 13
                                                                                            : std::stoi(rankText);
        // The place in "HSDC" plus one is the suit: H is 1, S is 2, D is 3 and C is 4.
        const int suit = std::string("HSDC").find(name.back()) + 1;
        result.emplace_back(rank, static_cast<int>(suit));
    }
    return result;
}

struct HandCase {
    std::vector<std::string> cards;
    int category;
};

class PokerHandCategory : public testing::TestWithParam<HandCase> {};

TEST_P(PokerHandCategory, Classifies)
{
    const PokerHand hand(cards(GetParam().cards));
    EXPECT_EQ(hand.category(), GetParam().category) << PokerHand::categoryName(GetParam().category);
}

// An ace ends a straight at either side but does not join king and two, so Q K A 2 3 is nothing.
// The joker fills a gap (2 3 4 A becomes a straight with it as the five), lifts a pair to three of
// a kind and two pairs to a full house. Next to four cards that share nothing it does not even
// make a pair.
INSTANTIATE_TEST_SUITE_P(
    Hands, PokerHandCategory,
    testing::Values(HandCase{{}, PokerHand::NOTHING}, HandCase{{"2H", "7S", "9D", "JC", "KH"}, PokerHand::NOTHING},
                    HandCase{{"2H", "2S", "9D", "JC", "KH"}, PokerHand::PAIR},
                    HandCase{{"2H", "2S", "9D", "9C", "KH"}, PokerHand::TWO_PAIRS},
                    HandCase{{"2H", "2S", "2D", "9C", "KH"}, PokerHand::THREE_OF_A_KIND},
                    HandCase{{"AH", "2S", "3D", "4C", "5H"}, PokerHand::STRAIGHT},
                    HandCase{{"10H", "JS", "QD", "KC", "AH"}, PokerHand::STRAIGHT},
                    HandCase{{"QH", "KS", "AD", "2C", "3H"}, PokerHand::NOTHING},
                    HandCase{{"2H", "7H", "9H", "JH", "KH"}, PokerHand::FLUSH},
                    HandCase{{"2H", "2S", "2D", "9C", "9H"}, PokerHand::FULL_HOUSE},
                    HandCase{{"2H", "2S", "2D", "2C", "9H"}, PokerHand::FOUR_OF_A_KIND},
                    HandCase{{"5S", "6S", "7S", "8S", "9S"}, PokerHand::STRAIGHT_FLUSH},
                    HandCase{{"AD", "2D", "3D", "4D", "5D"}, PokerHand::STRAIGHT_FLUSH},
                    HandCase{{"10S", "JS", "QS", "KS", "AS"}, PokerHand::ROYAL_FLUSH},
                    HandCase{{"KH", "KS", "KD", "KC", "JOK"}, PokerHand::FIVE_OF_A_KIND},
                    HandCase{{"JOK", "10C", "JC", "QC", "KC"}, PokerHand::JOKER_ROYAL_FLUSH},
                    HandCase{{"JOK", "2C", "3D", "4C", "5H"}, PokerHand::STRAIGHT},
                    HandCase{{"JOK", "2C", "3D", "4C", "AH"}, PokerHand::STRAIGHT},
                    HandCase{{"JOK", "4C", "4D", "8C", "KH"}, PokerHand::THREE_OF_A_KIND},
                    HandCase{{"JOK", "4C", "4D", "8C", "8H"}, PokerHand::FULL_HOUSE},
                    HandCase{{"JOK", "2H", "7H", "9H", "KH"}, PokerHand::FLUSH},
                    HandCase{{"JOK", "4C", "7D", "8C", "KH"}, PokerHand::NOTHING}));

TEST(PokerHand, DerivedValues)
{
    const PokerHand hand(cards({"JOK", "8C", "AD", "8H", "3S"}));
    // Ranks and suits are sorted, with the ace as 14 and the joker as 0 in both.
    EXPECT_EQ(hand.ranks(), (std::vector<int>{0, 3, 8, 8, 14}));
    EXPECT_EQ(hand.suits(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(hand.hasJoker());
    // The joker's 0 does not count as the lowest rank, nor does the joker enlarge the group of two
    // eights.
    EXPECT_EQ(hand.lowestRank(), 3);
    EXPECT_EQ(hand.largestGroup(), 2);
    EXPECT_EQ(hand.highestPairRank(), 8);
    // Codes keep the order of the cards as given: 8C is 3 * 13 + 7 = 46.
    EXPECT_EQ(hand.codes(), (std::vector<std::uint8_t>{52, 46, 26, 7, 15}));
    // Without a pair the method returns the highest rank in the hand, here the king's 13.
    EXPECT_EQ(PokerHand(cards({"2H", "9S", "KD"})).highestPairRank(), 13);
}

}  // namespace
}  // namespace kelvary
