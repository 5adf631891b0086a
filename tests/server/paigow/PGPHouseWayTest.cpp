// The dealer's house way, seen in the split reply: the dealer's seven cards are stacked, the
// player splits a plain hand, and the reply shows the dealer's high hand's five cards and the
// low hand's two, each in sorted order. In-process, through the same messages as the client.
// The dealer's cards are written in sorted order, so that sorting moves none of them.
#include "InProcessCasino.h"
#include "PGPTestTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvary_testing {
namespace {

constexpr std::int32_t BET = 1000;
constexpr std::uint8_t RANKS = 13;
constexpr std::uint8_t SUITS = 4;
constexpr std::size_t HAND = 7;

// Seven cards of seven different ranks from the two up, none of them the dealer's; split with
// the five highest high, which is always allowed.
std::vector<std::uint8_t> playerAvoiding(const std::vector<std::uint8_t>& dealer)
{
    std::vector<std::uint8_t> player;
    for (std::uint8_t rank = 0; rank < RANKS && player.size() < HAND; ++rank) {
        for (std::uint8_t suit = 0; suit < SUITS; ++suit) {
            const auto code = static_cast<std::uint8_t>(suit * RANKS + rank);
            if (std::find(dealer.begin(), dealer.end(), code) == dealer.end()) {
                player.push_back(code);
                break;
            }
        }
    }
    std::reverse(player.begin(), player.end());
    return player;
}

struct HouseWayCase {
    const char* name;
    const char* dealer;  // as dealt
    const char* split;   // the high hand's five cards, then the low hand's two
};

void PrintTo(const HouseWayCase& houseWay, std::ostream* out) { *out << houseWay.name; }

class PGPHouseWay : public testing::TestWithParam<HouseWayCase> {
protected:
    static void SetUpTestSuite()
    {
        casino = std::make_unique<InProcessCasino>();
        table = std::make_unique<PGPTestTable>(*casino);
        ASSERT_FALSE(table->start().refused());
    }
    static void TearDownTestSuite()
    {
        table.reset();
        casino.reset();
    }

    static std::unique_ptr<InProcessCasino> casino;
    static std::unique_ptr<PGPTestTable> table;
};

std::unique_ptr<InProcessCasino> PGPHouseWay::casino;
std::unique_ptr<PGPTestTable> PGPHouseWay::table;

TEST_P(PGPHouseWay, SplitsTheDealersCards)
{
    const std::vector<std::uint8_t> dealer = pgp(GetParam().dealer);
    std::vector<std::uint8_t> deck = playerAvoiding(dealer);
    const std::vector<std::uint8_t> player = deck;
    deck.insert(deck.end(), dealer.begin(), dealer.end());
    ASSERT_FALSE(table->stackDeck(deck).refused());
    ASSERT_FALSE(table->deal(BET).refused());
    const PGPOutcome split = table->split(player);
    ASSERT_FALSE(split.refused()) << testing::PrintToString(split.notices);
    EXPECT_EQ(split.reply().cards, pgp(GetParam().split));
    ASSERT_FALSE(table->endRound().refused());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, PGPHouseWay,
    testing::Values(
        HouseWayCase{"NothingKeepsTheHighestSingleHigh", "KH QS 9D 7C 5H 4S 2D", "KH 7C 5H 4S 2D QS 9D"},
        HouseWayCase{"PairPlaysTheTwoHighestSinglesLow", "JH JS 9D 7C 5H 4S 2D", "JH JS 5H 4S 2D 9D 7C"},
        HouseWayCase{"LowTwoPairsPlaySinglesLow", "KH 9S 6H 6S 3D 3C 2D", "6H 6S 3D 3C 2D KH 9S"},
        HouseWayCase{"MiddleTwoPairsWithAnAceSplitTheSingles", "AH KD 8H 8S 5D 5C 3S", "8H 8S 5D 5C 3S AH KD"},
        HouseWayCase{"MiddleTwoPairsWithoutAnAcePlayTheLowerPairLow", "QH 9D 8H 8S 5D 5C 3S", "QH 9D 8H 8S 3S 5D 5C"},
        HouseWayCase{"HighTwoPairsPlayTheLowerPairLow", "KH KS QD QC 9H 5S 2D", "KH KS 9H 5S 2D QD QC"},
        HouseWayCase{"HighAndSmallPairsWithAnAcePlaySinglesLow", "AH KH KS 9S 4D 4C 2D", "KH KS 4D 4C 2D AH 9S"},
        HouseWayCase{"ThreePairsPlayTheHighestPairLow", "KH KS 9D 9C 5H 5S 2D", "9D 9C 5H 5S 2D KH KS"},
        HouseWayCase{"TripsPlayTheTwoHighestSinglesLow", "KC JH 9H 9S 9D 5S 2D", "9H 9S 9D 5S 2D KC JH"},
        HouseWayCase{"ThreeAcesPlayOneAceAndTheKingLow", "AH AS AD KC 9H 7S 4D", "AH AD 9H 7S 4D AS KC"},
        HouseWayCase{"TwoTripsPlayTwoOfTheHigherLow", "9H 9S 9D 5C 5H 5S 2D", "9D 5C 5H 5S 2D 9H 9S"},
        HouseWayCase{"FullHousePlaysThePairLow", "KS 9H 9S 9D 5C 5H 2D", "KS 9H 9S 9D 2D 5C 5H"},
        HouseWayCase{"FullHouseOfTwosWithAceKingPlaysAceKingLow", "AC KH 9H 9S 9D 2S 2D", "9H 9S 9D 2S 2D AC KH"},
        HouseWayCase{"TripsAndTwoPairsPlayTheHigherPairLow", "9H 9S 9D 5C 5H 3S 3D", "9H 9S 9D 3S 3D 5C 5H"},
        HouseWayCase{"LowQuadsPlaySinglesLow", "KH 9S 6H 6S 6D 6C 2D", "6H 6S 6D 6C 2D KH 9S"},
        HouseWayCase{"MiddleQuadsWithAceJackPlayThemLow", "AH JS 9H 9S 9D 9C 2D", "9H 9S 9D 9C 2D AH JS"},
        HouseWayCase{"MiddleQuadsWithoutFacesSplit", "AH 9H 9S 9D 9C 8S 2D", "AH 9D 9C 8S 2D 9H 9S"},
        HouseWayCase{"HighQuadsSplitBesideNines", "KH KS KD KC 9H 9S 2D", "KD KC 9H 9S 2D KH KS"},
        HouseWayCase{"HighQuadsKeepTogetherBesideTens", "KH KS KD KC TH TS 2D", "KH KS KD KC 2D TH TS"},
        HouseWayCase{"FourAcesSplitBesideSixes", "AH AS AD AC 6H 6S 2D", "AD AC 6H 6S 2D AH AS"},
        HouseWayCase{"FourAcesKeepTogetherBesideSevens", "AH AS AD AC 7H 7S 2D", "AH AS AD AC 2D 7H 7S"},
        HouseWayCase{"FiveAcesKeepTogetherBesideKings", "JK AH AS AD AC KH KS", "JK AH AS AD AC KH KS"},
        HouseWayCase{"FiveAcesSplitOtherwise", "JK AH AS AD AC QH 2S", "AS AD AC QH 2S JK AH"},
        HouseWayCase{"JokerAloneIsAnAce", "JK KH QS 9D 7C 5H 2S", "JK 9D 7C 5H 2S KH QS"}),
    [](const testing::TestParamInfo<HouseWayCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    StraightsAndFlushes, PGPHouseWay,
    testing::Values(
        HouseWayCase{"StraightOfFive", "KS 9H 8S 7D 6C 5H 2D", "9H 8S 7D 6C 5H KS 2D"},
        HouseWayCase{"StraightOfSixPlaysItsTopLow", "TH 9S 8D 7C 6H 5S 2D", "9S 8D 7C 6H 5S TH 2D"},
        HouseWayCase{"StraightOfSevenPlaysItsTwoTopsLow", "TH 9S 8D 7C 6H 5S 4D", "8D 7C 6H 5S 4D TH 9S"},
        HouseWayCase{"SixToAcePlaysTheAceLow", "AH KD 6S 5D 4C 3H 2S", "6S 5D 4C 3H 2S AH KD"},
        HouseWayCase{"JokerFillsTheStraight", "JK KS 9S 8D 6C 5H 2D", "JK 9S 8D 6C 5H KS 2D"},
        HouseWayCase{"FlushOfFive", "KH QS JH 9H 6H 3H 2D", "KH JH 9H 6H 3H QS 2D"},
        HouseWayCase{"FlushOfSixPlaysItsTopAndTheOddCardLow", "KH QS JH 9H 6H 3H 2H", "JH 9H 6H 3H 2H KH QS"},
        HouseWayCase{"FlushKeptWhenTheStraightLeavesNoBetterLow", "KD 9H 8H 7S 6H 5H 2H", "9H 8H 6H 5H 2H KD 7S"},
        HouseWayCase{"StraightLeavingAPairBeatsTheFlush", "9H 8H 7S 6H 5H 2H 2D", "9H 8H 7S 6H 5H 2H 2D"},
        HouseWayCase{"StraightFlush", "KS 9H 8H 7H 6H 5H 2D", "9H 8H 7H 6H 5H KS 2D"},
        // The straight would leave 9H 9D low, a pair as good as the straight flush's.
        HouseWayCase{"PairsLeftByBothKeepTheEarlierOption", "9S 9H 9D 8H 7H 6H 5H", "9H 8H 7H 6H 5H 9S 9D"},
        HouseWayCase{"RoyalFlush", "AH KH QH JH TH 8S 2D", "AH KH QH JH TH 8S 2D"},
        // A later option whose low hand starts with an ace replaces the royal candidate.
        HouseWayCase{"RoyalGivesWayToTheStraightThatPlaysTheAceLow", "AH KH QH JH TH 9S 2D",
                     "KH QH JH TH 9S AH 2D"},
        HouseWayCase{"StraightOverTwoPairs", "JH JS TD TC 9H 8S 7D", "JH TD 9H 8S 7D JS TC"},
        HouseWayCase{"HighTwoPairsIgnoreTheStraight", "QH QS JD JC TH 9S 8D", "QH QS TH 9S 8D JD JC"}),
    [](const testing::TestParamInfo<HouseWayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvary_testing
