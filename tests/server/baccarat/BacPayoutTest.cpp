// Baccarat coups on stacked decks through Kelvary's pipes: every cell of the drawing rules,
// what each stake is paid and what the balance does.
#include "BacRuleBook.h"
#include "BacTestTable.h"
#include "MessageTypes.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1101;
constexpr std::int32_t STAKE = 1000;
constexpr std::int32_t TIE_STAKE = 100;
constexpr int KING = 13;
constexpr std::uint8_t NO_CARD = BacTestTable::NO_CARD;

// A card worth `value` (0 to 9): a king for 0, else the rank.
std::uint8_t worth(int value, int suit = 1) { return cardCode(value == 0 ? KING : value, suit); }

class BacPayout : public testing::Test {
protected:
    BacPayout() : casino_(SEED), table_(casino_) {}
    // A fatal failure here makes the framework skip the test body, so no test plays at a table
    // that did not open.
    void SetUp() override { ASSERT_FALSE(table_.start().refused()); }

    // The casino must be declared before the table: members are built in this order, and the table
    // is given the casino when it is built.
    PipeCasino casino_;
    BacTestTable table_;
};

TEST_F(BacPayout, EveryCellOfTheDrawingRules)
{
    // One value is enough, since no drawing rule looks at the banker's third card. It must not be
    // 0, or drawing it would leave the total unchanged.
    constexpr int BANKER_THIRD_VALUE = 3;
    // Carried along by hand through all the coups, so an error in a single payment shows at that
    // coup.
    std::int32_t balance = table_.balance();
    int coups = 0;
    for (int player = 0; player <= 9; ++player) {
        for (int banker = 0; banker <= 9; ++banker) {
            const bool playerDraws = BacRuleBook::playerDraws(player, banker);
            // The player's third card only matters when the player draws.
            for (int third = 0; third <= (playerDraws ? 9 : 0); ++third) {
                SCOPED_TRACE("player " + std::to_string(player) + " banker " + std::to_string(banker) + " third " +
                             std::to_string(third));
                // Dealing order: player, banker, player, banker, then the two third cards. The
                // second cards are worth 0, so each first card alone sets its hand's total. The
                // first four cards have four different suits, so a swapped card is noticed even
                // when the values agree.
                const std::vector<std::uint8_t> deck = {worth(player), worth(banker, 2), worth(0, 3), worth(0, 4),
                                                        worth(third, 2), worth(BANKER_THIRD_VALUE, 3)};
                const bool bankerDraws = BacRuleBook::bankerDraws(player, banker, third);
                // Only the last digit counts: 5 and a third card of 7 make 12, which is 2.
                const int playerTotal = (player + (playerDraws ? third : 0)) % 10;
                const int bankerTotal = (banker + (bankerDraws ? BANKER_THIRD_VALUE : 0)) % 10;
                // Player and banker stakes alternate, each with a tie stake beside it.
                const bool onPlayer = coups % 2 == 0;
                const BacOutcome outcome = table_.coup(deck, onPlayer ? STAKE : 0, onPlayer ? 0 : STAKE, TIE_STAKE);
                ++coups;
                ASSERT_TRUE(outcome.dealt());
                EXPECT_EQ(outcome.playerCards(),
                          (std::vector<std::uint8_t>{deck[0], deck[2], playerDraws ? deck[4] : NO_CARD}));
                // The sixth card belongs to the banker even when the player stands. The fifth is
                // then passed over, not handed to the banker.
                EXPECT_EQ(outcome.bankerCards(),
                          (std::vector<std::uint8_t>{deck[1], deck[3], bankerDraws ? deck[5] : NO_CARD}));
                // Each hand takes four bytes: three for cards and a last one that stays 0.
                EXPECT_EQ(outcome.cards[3], 0);
                EXPECT_EQ(outcome.cards[7], 0);

                // All zero to begin with, so a lost hand needs no branch of its own. A tie returns
                // the 1000 on the hand and pays 900 for the 100 beside it. A banker win pays 1000
                // + 950.
                std::array<std::int32_t, 3> paid{};
                if (playerTotal == bankerTotal)
                    paid = {onPlayer ? STAKE : 0, onPlayer ? 0 : STAKE, 9 * TIE_STAKE};
                else if (playerTotal > bankerTotal && onPlayer)
                    paid[0] = 2 * STAKE;
                else if (bankerTotal > playerTotal && !onPlayer)
                    paid[1] = STAKE + STAKE * 95 / 100;
                EXPECT_EQ(outcome.paid, paid);
                // The tie stake is taken in each coup: a player win adds 2000 - 1100 = 900.
                balance += paid[0] + paid[1] + paid[2] - STAKE - TIE_STAKE;
                // Must be fatal, because back() on an empty vector is undefined.
                ASSERT_FALSE(outcome.balances.empty());
                EXPECT_EQ(outcome.balances.back(), balance);
            }
        }
    }
    // 36 of the 100 pairs hold a natural and 16 have the player standing on 6 or 7, with one coup
    // each. In the other 48 the player draws, with ten third cards each: 532 in all.
    EXPECT_EQ(coups, 36 + 16 + 48 * 10);
    EXPECT_EQ(table_.balance(), balance);
}

struct CoupCase {
    const char* name;
    std::vector<std::uint8_t> deck;  // dealing order
    std::array<std::int32_t, 3> stakes;
    // Kept apart from the stakes because it can be less than their sum, as when the tie stake is
    // dropped.
    std::int32_t withdrawn;
    std::array<std::int32_t, 3> paid;
};

// The test framework finds this by name and prints the case's name, not its raw bytes.
void PrintTo(const CoupCase& coup, std::ostream* out) { *out << coup.name; }

class BacCoup : public testing::TestWithParam<CoupCase> {};

TEST_P(BacCoup, PaysTheStakes)
{
    const CoupCase& coup = GetParam();
    PipeCasino casino(SEED);
    BacTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    const std::int32_t before = table.balance();
    const BacOutcome outcome = table.coup(coup.deck, coup.stakes[0], coup.stakes[1], coup.stakes[2]);
    ASSERT_TRUE(outcome.dealt());
    EXPECT_EQ(outcome.paid, coup.paid);
    ASSERT_FALSE(outcome.balances.empty());
    // The first balance message follows the taking of the stakes and comes before any win. A coup
    // without stakes sends one too, with the balance unchanged.
    EXPECT_EQ(outcome.balances.front(), before - coup.withdrawn);
    EXPECT_EQ(table.balance(), before - coup.withdrawn + coup.paid[0] + coup.paid[1] + coup.paid[2]);
}

// In the first case the player's 4 + 4 is a natural, so the banker stays on 5. Drawing the 5 that
// lies ready would turn that into 0. The commission case wins 1010 * 95 / 100 = 959.5, cut to 959,
// and pays 1969 with the stake. In the 7 to 7 ties both hands stand, and a tie stake of 500 pays
// 4500 unless both hands are staked.
const CoupCase COUPS[] = {
    {"NaturalEightStandsAndPaysEvenMoney", {worth(4), worth(2), worth(4, 2), worth(3), worth(5), worth(5)},
     {1000, 0, 0}, 1000, {2000, 0, 0}},
    {"BankerWinPaysLessFivePercent", {worth(2), worth(9), worth(3), worth(0), worth(0), worth(0)}, {0, 1000, 0}, 1000,
     {0, 1950, 0}},
    {"CommissionIsRoundedDown", {worth(2), worth(9), worth(3), worth(0), worth(0), worth(0)}, {0, 1010, 0}, 1010,
     {0, 1969, 0}},
    {"TiePaysEightToOneAndReturnsTheHands", {worth(7), worth(7), worth(0), worth(0), worth(0), worth(0)},
     {1000, 0, 500}, 1500, {1000, 0, 4500}},
    {"BothHandsStakedDropTheTieStake", {worth(7), worth(7), worth(0), worth(0), worth(0), worth(0)},
     {1000, 1000, 500}, 2000, {1000, 1000, 0}},
    {"LosingStakesPayNothing", {worth(9), worth(2), worth(0), worth(0), worth(0), worth(0)}, {0, 1000, 300}, 1300,
     {0, 0, 0}},
    {"ZeroStakesAreNoBets", {worth(9), worth(2), worth(0), worth(0), worth(0), worth(0)}, {0, 0, 0}, 0, {0, 0, 0}},
};

// The framework allows only letters, digits and underscores in these names, so the case names have
// no spaces.
INSTANTIATE_TEST_SUITE_P(StackedDecks, BacCoup, testing::ValuesIn(COUPS),
                         [](const testing::TestParamInfo<CoupCase>& info) { return info.param.name; });

TEST_F(BacPayout, BalanceMessagesComeBeforeTheDealReplyAndRoundsCount)
{
    const BacOutcome first = table_.coup({worth(9), worth(2), worth(0), worth(0)}, STAKE, 0, 0);
    // A winning coup sends two balances, one after the stake and one after the win, and only then
    // the deal reply. The losing coup below has no win to book and sends one.
    EXPECT_EQ(first.types, (std::vector<std::int32_t>{mms::VEXO_Bank, mms::VEXO_Bank, mms::VEXO_GameSpecific}));
    const BacOutcome losing = table_.coup({worth(2), worth(9), worth(0), worth(0)}, STAKE, 0, 0);
    EXPECT_EQ(losing.types, (std::vector<std::int32_t>{mms::VEXO_Bank, mms::VEXO_GameSpecific}));
    EXPECT_EQ(losing.round, first.round + 1);
}

TEST_F(BacPayout, ShortStacksAreLaidInDealingOrder)
{
    // Only two cards are stacked, so the checks look at no others.
    const std::uint8_t playerFirst = cardCode(5, 2);
    const std::uint8_t bankerFirst = cardCode(6, 3);
    const BacOutcome outcome = table_.coup({playerFirst, bankerFirst}, STAKE, 0, 0);
    ASSERT_TRUE(outcome.dealt());
    EXPECT_EQ(outcome.playerCards()[0], playerFirst);
    EXPECT_EQ(outcome.bankerCards()[0], bankerFirst);
}

TEST_F(BacPayout, RefusalsLeaveTheBalanceAlone)
{
    const std::int32_t before = table_.balance();
    // Each set holds a negative stake, but the last two have a positive sum, so checking the total
    // alone would let them pass. In the last one both hands are staked, and the negative tie stake
    // is still refused, not just dropped.
    for (const auto& stakes : {std::array<std::int32_t, 3>{-1000, 0, 0}, {0, -1, 0}, {1000, 0, -500},
                               {2000, 1000, -2000}}) {
        const BacOutcome outcome = table_.deal(stakes[0], stakes[1], stakes[2]);
        EXPECT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.replyCodes, std::vector<std::int32_t>{BacTestTable::DEAL});
        EXPECT_TRUE(outcome.balances.empty());
    }
    mms::MMSOutgoingMessage shortDeal(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    // The second part ends after two of the three stakes.
    shortDeal.writeInt(BacTestTable::DEAL).endPart().writeInt(STAKE).writeInt(0);
    const BacOutcome truncated = table_.exchange(shortDeal);
    EXPECT_TRUE(truncated.refused());
    EXPECT_TRUE(truncated.balances.empty());
    EXPECT_EQ(table_.balance(), before);

    // Dealt without closing the round, so that the next deal meets an open coup.
    ASSERT_TRUE(table_.deal(STAKE, 0, 0).dealt());
    const std::int32_t afterCoup = table_.balance();
    const BacOutcome again = table_.deal(STAKE, 0, 0);
    EXPECT_TRUE(again.refused()) << "a coup must be closed before the next deal";
    EXPECT_TRUE(again.balances.empty());
    EXPECT_EQ(table_.balance(), afterCoup);

    // Card codes end at 51. A valid stack gets no reply, so a bad one is recognised by its
    // refusal.
    EXPECT_TRUE(table_.stackDeck({0, 52}).refused());
    const BacOutcome unknown = table_.send(1150);
    EXPECT_TRUE(unknown.refused());
    EXPECT_EQ(unknown.replyCodes, std::vector<std::int32_t>{1150});
}

TEST_F(BacPayout, TopsUpAStakeTheBalanceCannotCover)
{
    mms::MMSOutgoingMessage withdraw(mms::VEXO_Bank, mms::STATUS_REQUEST);
    // Leaves exactly 300, too little for the stake of 1000.
    withdraw.writeInt(mms::BANK_WITHDRAW).writeInt(table_.balance() - 300).writeInt(0).writeInt(0).writeInt(0);
    table_.exchange(withdraw);
    ASSERT_EQ(table_.balance(), 300);
    const BacOutcome outcome = table_.coup({worth(2), worth(9), worth(0), worth(0)}, STAKE, 0, 0);
    ASSERT_TRUE(outcome.dealt());
    // The top-up of 500000 comes first, 300 + 500000 = 500300, and then the stake is taken. The
    // hand loses, so no third balance follows.
    EXPECT_EQ(outcome.balances, (std::vector<std::int32_t>{500300, 499300}));
}

TEST_F(BacPayout, RefusesACoupWhoseWinCouldNotBeBooked)
{
    mms::MMSOutgoingMessage deposit(mms::VEXO_Bank, mms::STATUS_REQUEST);
    // Together with the 500000 at the start this makes exactly 1000000000.
    deposit.writeInt(mms::BANK_DEPOSIT).writeInt(999500000).writeInt(0).writeInt(0).writeInt(0);
    table_.exchange(deposit);
    ASSERT_EQ(table_.balance(), 1000000000);
    // A tie would pay 9 * 200000000 = 1800000000 on top of the remaining 800000000, more than a
    // 32-bit balance can hold. The deal is refused before any stake is taken. Half the stake
    // passes below: 900000000 + 900000000 fits.
    const BacOutcome tooBig = table_.deal(0, 0, 200000000);
    EXPECT_TRUE(tooBig.refused());
    EXPECT_TRUE(tooBig.balances.empty());
    EXPECT_EQ(table_.balance(), 1000000000);
    const BacOutcome tie = table_.coup({worth(7), worth(7), worth(0), worth(0)}, 0, 0, 100000000);
    ASSERT_TRUE(tie.dealt());
    EXPECT_EQ(tie.paid[2], 900000000);
    EXPECT_EQ(table_.balance(), 1800000000);
}

TEST_F(BacPayout, AnswersItsLimitsOnlyForVariationZero)
{
    const auto askLimits = [this](std::int16_t variation) {
        mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        request.writeInt(0).writeInt(0).writeShort(9).writeShort(variation).writeShort(0).writeShort(0);
        return casino_.exchange(request);
    };
    const auto answered = askLimits(0);
    ASSERT_EQ(answered.size(), 1u);
    // A copy, because reading moves the message's cursor and the list is const.
    mms::MMSIncomingMessage reply = answered.front();
    EXPECT_EQ(reply.getType(), mms::VEXO_BetLimits);
    EXPECT_EQ(reply.getPartCount(), 1);
    EXPECT_EQ(reply.readInt(), 20000);
    EXPECT_EQ(reply.readInt(), 500);
    // The other variation gets no message at all, not even a refusal.
    EXPECT_TRUE(askLimits(1).empty());
}

}  // namespace
}  // namespace kelvary_testing
