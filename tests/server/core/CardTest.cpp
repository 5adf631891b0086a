/*
 * Checks the conversion between a card's code and its rank and suit, and the text made from them.
 * A code is (suit - 1) * 13 + rank - 1, with 52 for the joker.
 */
#include "Card.h"

#include <gtest/gtest.h>

namespace kelvary {
namespace {

struct CodeCase {
    int code;
    int rank;
    int suit;
    const char* text;
};

class CardFromCode : public testing::TestWithParam<CodeCase> {};

TEST_P(CardFromCode, HasRankSuitAndText)
{
    const CodeCase& expected = GetParam();
    const Card card = Card::fromCode(expected.code);
    EXPECT_EQ(card.rank(), expected.rank);
    EXPECT_EQ(card.suit(), expected.suit);
    EXPECT_EQ(card.toString(), expected.text);
}

// Code 38 is 2 * 13 + 12, so suit 3 and rank 13, "DK". Code 53 still splits into rank 2 and suit 5
// but has no name.
INSTANTIATE_TEST_SUITE_P(Codes, CardFromCode,
                         testing::Values(CodeCase{0, 1, 1, "HA"}, CodeCase{12, 13, 1, "HK"}, CodeCase{13, 1, 2, "SA"},
                                         CodeCase{24, 12, 2, "SQ"}, CodeCase{38, 13, 3, "DK"},
                                         CodeCase{51, 13, 4, "CK"}, CodeCase{52, 0, 0, "JOK"},
                                         CodeCase{-1, -1, -1, "NOTHING"}, CodeCase{53, 2, 5, "NOTHING"}));

TEST(Card, CodeFollowsRankAndSuit)
{
    EXPECT_EQ(Card(12, 2).code(), 24);
    EXPECT_EQ(Card(7, 4).code(), 45);
    EXPECT_EQ(Card(14, 1).code(), -1);
    EXPECT_EQ(Card(3, 5).toString(), "NOTHING");
}

TEST(Card, SetRankAcceptsOnlyZeroToThirteen)
{
    Card card(5, 3);
    // Rank 14 is ignored, so the code stays 2 * 13 + 4 = 30. Rank 0 turns the card into the joker
    // and clears its suit too.
    card.setRank(14);
    EXPECT_EQ(card.code(), 30);
    card.setRank(11);
    EXPECT_EQ(card.code(), 36);
    card.setRank(0);
    EXPECT_TRUE(card.isJoker());
    EXPECT_EQ(card.suit(), 0);
    EXPECT_EQ(card.toString(), "JOK");
}

}  // namespace
}  // namespace kelvary
