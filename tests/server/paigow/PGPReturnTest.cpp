// The long-run return of Pai Gow for a fixed player strategy, measured in-process with a fixed
// seed against the exact figure derived below by enumerating every card the shuffle can deal.
//
// Each round stacks the player's seven cards and the dealer's first six; the dealer's seventh
// card comes from the shuffle, uniformly from the 40 cards left (52 and the joker, less 13).
// The player always splits as dealt: high 8D 8C AH 6C 4H (a pair of eights), low KC JH.
// The dealer holds KS QD 9C 7H 5S 3D, which makes no straight and no flush with any seventh card.
//
//   seventh card            cards  dealer's split (house way)          high    low     net
//   A (3), joker (1)          4    nothing: K Q low, A-high high       player  dealer   0
//   J (3), T (4), 8 (2),     19    nothing: Q J, Q T or Q 9 low,       player  player  +0.95
//   6 (3), 4 (3), 2 (4)            K-high high
//   K (2), Q (3)              5    pair: Q 9 or K 9 low, kings or      dealer  player   0
//                                  queens high
//   9 (3)                     3    pair: K Q low, nines high           dealer  dealer  -1
//   7 (3), 5 (3), 3 (3)       9    pair: K Q low, the pair high        player  dealer   0
//
// So the player wins 19 × 0.95 - 3 = 15.05 bets in 40 rounds: +0.37625 of a bet per round.
#include "InProcessCasino.h"
#include "PGPTestTable.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 14142135;
constexpr int ROUNDS = 15000;
constexpr std::int32_t BET = 1000;
constexpr std::int32_t BOTH_WON = BET * 95 / 100;
const std::string PLAYER = "8D 8C AH 6C 4H KC JH";
const std::string DEALER_FIRST_SIX = "KS QD 9C 7H 5S 3D";

// The net of a round by the rank of the dealer's seventh card ('X' the joker's), from the table
// above.
std::int32_t netFor(char rank)
{
    static const std::map<char, std::int32_t> NET = {
        {'A', 0},        {'X', 0},        {'J', BOTH_WON}, {'T', BOTH_WON}, {'8', BOTH_WON},
        {'6', BOTH_WON}, {'4', BOTH_WON}, {'2', BOTH_WON}, {'K', 0},        {'Q', 0},
        {'9', -BET},     {'7', 0},        {'5', 0},        {'3', 0}};
    return NET.at(rank);
}

// Every card the dealer's seventh can be, with the rank letter ('X' the joker).
std::vector<std::pair<std::uint8_t, char>> cardsLeft(const std::vector<std::uint8_t>& stacked)
{
    static const std::string RANKS = "23456789TJQKA";
    std::vector<std::pair<std::uint8_t, char>> left;
    for (std::uint8_t code = 0; code < 52; ++code) {
        if (std::find(stacked.begin(), stacked.end(), code) == stacked.end())
            left.emplace_back(code, RANKS[code % 13]);
    }
    left.emplace_back(pgp("JK").front(), 'X');
    return left;
}

TEST(PGPReturn, SplitAsDealtAgainstARandomSeventhDealerCard)
{
    std::vector<std::uint8_t> stacked = pgp(PLAYER);
    const std::vector<std::uint8_t> dealerSix = pgp(DEALER_FIRST_SIX);
    stacked.insert(stacked.end(), dealerSix.begin(), dealerSix.end());

    const auto left = cardsLeft(stacked);
    ASSERT_EQ(left.size(), 40u);
    std::map<std::uint8_t, std::int32_t> netBySeventh;
    double exactSum = 0;
    double exactSquares = 0;
    for (const auto& [code, rank] : left) {
        netBySeventh[code] = netFor(rank);
        exactSum += netFor(rank);
        exactSquares += static_cast<double>(netFor(rank)) * netFor(rank);
    }
    const double exact = exactSum / left.size() / BET;
    ASSERT_DOUBLE_EQ(exact, 0.37625);
    const double deviation = std::sqrt(exactSquares / left.size() / BET / BET - exact * exact);

    kelvary::RandomSource::generator().setSeed(SEED);
    InProcessCasino casino;
    PGPTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    double net = 0;
    std::map<std::uint8_t, int> seen;
    for (int round = 0; round < ROUNDS; ++round) {
        table.stackDeck(stacked);
        ASSERT_FALSE(table.deal(BET).refused());
        const PGPReply split = table.split(pgp(PLAYER)).reply();
        ASSERT_EQ(split.cards.size(), 7u);
        // The dealer's split shows the seventh card: the one not among the first six.
        const auto seventh = std::find_if(split.cards.begin(), split.cards.end(), [&](std::uint8_t card) {
            return std::find(dealerSix.begin(), dealerSix.end(), card) == dealerSix.end();
        });
        ASSERT_NE(seventh, split.cards.end());
        ASSERT_EQ(netBySeventh.count(*seventh), 1u) << "a card dealt twice";
        EXPECT_EQ(split.net, netBySeventh[*seventh]) << "seventh card " << int{*seventh};
        ++seen[*seventh];
        ASSERT_FALSE(table.endRound().refused());
        net += static_cast<double>(split.net) / BET;
    }
    const double mean = net / ROUNDS;
    const double standardError = deviation / std::sqrt(static_cast<double>(ROUNDS));
    std::cout << "measured net " << mean << " bets per round over " << ROUNDS << " rounds, exact " << exact << " +- "
              << 4 * standardError << "\n";
    RecordProperty("measured_net", std::to_string(mean));
    EXPECT_EQ(seen.size(), left.size()) << "every card left can be the seventh";
    EXPECT_NEAR(mean, exact, 4 * standardError);
}

}  // namespace
}  // namespace kelvary_testing
