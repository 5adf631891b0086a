// Sic bo rounds on set dice through Kelvary's pipes: what every bet family returns, the
// mapping of every combination and total spot, and the round's refusals.
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "SBRuleBook.h"
#include "SBTestTable.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 1501;

// Unscoped with a fixed underlying type, so the names can stand directly in the braces of an
// SBStake without a cast.
enum Type : std::int32_t { SINGLE = 1, COMBO = 2, TOTAL = 3, LOW_HIGH = 4, PAIR = 5, TRIPLET = 6, ANY_TRIPLET = 7 };
constexpr std::int32_t LOW = 1;
constexpr std::int32_t HIGH = 2;

// The returned amount includes the stake: 100 on a single number that shows on two dice returns
// 300, the stake plus 100 for each die. A lost bet returns 0.
struct ExpectedBet {
    SBStake bet;
    std::int32_t returned;
};

struct RoundCase {
    const char* name;
    std::array<std::int16_t, 3> dice;
    std::vector<ExpectedBet> bets;
};

// GoogleTest finds this through the namespace of RoundCase and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const RoundCase& round, std::ostream* out) { *out << round.name; }

class SBRound : public testing::TestWithParam<RoundCase> {};

// Plays one case on a fresh casino and checks each returned bet, the total and the balance. The
// balance is read after the start of the table, so the last check sees only this round:
// PairAndSingle stakes 900 and returns 3600, which must leave the balance 2700 higher.
TEST_P(SBRound, ReturnsEveryBet)
{
    const RoundCase& round = GetParam();
    PipeCasino casino(SEED);
    SBTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    const std::int32_t before = table.balance();
    std::vector<SBStake> bets;
    std::int32_t staked = 0;
    std::int32_t returned = 0;
    for (const ExpectedBet& expected : round.bets) {
        bets.push_back(expected.bet);
        staked += expected.bet.amount;
        returned += expected.returned;
    }
    const SBOutcome outcome = table.roundOn(round.dice, bets);
    ASSERT_TRUE(outcome.played());
    EXPECT_EQ(outcome.dice, (std::array<std::int32_t, 3>{round.dice[0], round.dice[1], round.dice[2]}));
    // This has to stop the test on a mismatch, since the loop below indexes both lists by the same
    // position.
    ASSERT_EQ(outcome.returns.size(), round.bets.size());
    for (std::size_t index = 0; index < bets.size(); ++index) {
        const SBStake& reply = outcome.returns[index];
        SCOPED_TRACE("bet " + std::to_string(bets[index].type) + "-" + std::to_string(bets[index].spot));
        EXPECT_EQ(reply.type, bets[index].type);
        EXPECT_EQ(reply.spot, bets[index].spot);
        EXPECT_EQ(reply.amount, round.bets[index].returned);
    }
    EXPECT_EQ(outcome.totalPaid, returned);
    EXPECT_EQ(table.balance(), before - staked + returned);
}

// The stakes of a case must sum to at least 500, the table minimum, or the whole round is refused.
// The cases sit on the edges of the rules: a combination returns 600 per 100, but 1100 when one of
// its numbers shows twice; a pair needs exactly two equal dice, so a triple loses it; low wins on
// 2-2-2 and 3-3-3 but not on 1-1-1, whose total of 3 is outside the range, and high loses on 6-6-6
// likewise. A zero stake is accepted even on type 9, which is no bet family.
const RoundCase ROUNDS[] = {
    {"PairAndSingle",
     {4, 4, 1},
     {{{SINGLE, 4, 100}, 300},
      {{SINGLE, 1, 100}, 200},
      {{SINGLE, 6, 100}, 0},
      {{PAIR, 4, 100}, 1100},
      {{PAIR, 1, 100}, 0},
      {{COMBO, 3, 100}, 1100},
      {{TOTAL, 9, 100}, 700},
      {{LOW_HIGH, LOW, 100}, 200},
      {{LOW_HIGH, HIGH, 100}, 0}}},
    {"TripleTwos",
     {2, 2, 2},
     {{{TRIPLET, 2, 100}, 18100},
      {{TRIPLET, 3, 100}, 0},
      {{ANY_TRIPLET, 1, 100}, 3100},
      {{PAIR, 2, 100}, 0},
      {{SINGLE, 2, 100}, 400},
      {{LOW_HIGH, LOW, 200}, 400},
      {{LOW_HIGH, HIGH, 100}, 0},
      {{COMBO, 1, 100}, 0},
      {{TOTAL, 6, 100}, 1800}}},
    {"ThreeDifferent",
     {1, 2, 5},
     {{{COMBO, 1, 100}, 600},
      {{COMBO, 4, 100}, 600},
      {{COMBO, 8, 100}, 600},
      {{COMBO, 2, 100}, 0},
      {{TOTAL, 8, 100}, 900},
      {{ANY_TRIPLET, 1, 100}, 0}}},
    {"CombinationWithADouble", {1, 2, 2}, {{{COMBO, 1, 500}, 5500}, {{PAIR, 2, 100}, 1100}}},
    {"TripleOnesOutsideLowAndHigh",
     {1, 1, 1},
     {{{COMBO, 1, 100}, 0},
      {{TRIPLET, 1, 100}, 18100},
      {{LOW_HIGH, LOW, 100}, 0},
      {{LOW_HIGH, HIGH, 100}, 0},
      {{ANY_TRIPLET, 1, 100}, 3100}}},
    {"TripleSixes", {6, 6, 6}, {{{TRIPLET, 6, 100}, 18100}, {{LOW_HIGH, HIGH, 300}, 0}, {{ANY_TRIPLET, 1, 100}, 3100}}},
    {"HighSixteen",
     {5, 5, 6},
     {{{LOW_HIGH, HIGH, 100}, 200},
      {{TOTAL, 16, 100}, 3100},
      {{PAIR, 5, 100}, 1100},
      {{SINGLE, 6, 100}, 200},
      {{SINGLE, 5, 100}, 300}}},
    {"TripleInRangeWinsLow",
     {3, 3, 3},
     {{{LOW_HIGH, LOW, 100}, 200}, {{LOW_HIGH, HIGH, 100}, 0}, {{PAIR, 3, 100}, 0}, {{SINGLE, 3, 200}, 800}}},
    {"ZeroStakeIsNoBet", {3, 4, 5}, {{{SINGLE, 4, 500}, 1000}, {{SINGLE, 3, 0}, 0}, {{9, 9, 0}, 0}}},
};

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(SetDice, SBRound, testing::ValuesIn(ROUNDS),
                         [](const testing::TestParamInfo<RoundCase>& info) { return info.param.name; });

// casino_ is declared before table_ because members are built in that order and table_ is built
// from casino_.
class SBTable : public testing::Test {
protected:
    SBTable() : casino_(SEED), table_(casino_) {}
    // Done here and not in the constructor because a fatal assertion needs a function that returns
    // void; when it fails, GoogleTest skips the test body.
    void SetUp() override { ASSERT_FALSE(table_.start().refused()); }

    PipeCasino casino_;
    SBTestTable table_;
};

// Entry total - 4 of both arrays belongs to that total. The odds exclude the stake, hence the + 1:
// total 4 has odds of 60, so 500 returns 500 * 61 = 30500.
TEST_F(SBTable, EveryTotalPaysItsOdds)
{
    const std::array<std::array<std::int16_t, 3>, 14> dice = {{{1, 1, 2}, {1, 1, 3}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4},
                                                               {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}, {3, 4, 6},
                                                               {3, 5, 6}, {4, 5, 6}, {4, 6, 6}, {5, 6, 6}}};
    const std::int32_t odds[] = {60, 30, 17, 12, 8, 6, 6, 6, 6, 8, 12, 17, 30, 60};
    for (std::int32_t total = 4; total <= 17; ++total) {
        const std::array<std::int16_t, 3>& thrown = dice[static_cast<std::size_t>(total - 4)];
        // A second bet on a neighbouring total must lose. Total 17 is the last spot, so it takes 4
        // instead; a bet on 18 would refuse the round.
        const std::int32_t other = total == 17 ? 4 : total + 1;
        const SBOutcome outcome = table_.roundOn(thrown, {{TOTAL, total, 500}, {TOTAL, other, 100}});
        ASSERT_TRUE(outcome.played()) << total;
        EXPECT_EQ(outcome.returns[0].amount, 500 * (odds[total - 4] + 1)) << total;
        EXPECT_EQ(outcome.returns[1].amount, 0) << total;
    }
}

// Spots count the pairs in rising order: 1 is 1-2, 5 is 1-6, 6 is 2-3 and 15 is 5-6. Each throw is
// played against all fifteen spots at once, so a win on a wrong spot shows up as well.
TEST_F(SBTable, EveryCombinationSpotHasItsPair)
{
    std::vector<SBStake> everyCombination;
    for (std::int32_t spot = 1; spot <= 15; ++spot)
        everyCombination.push_back({COMBO, spot, 100});
    std::int32_t spot = 0;
    for (std::int16_t first = 1; first <= 5; ++first) {
        for (std::int16_t second = first + 1; second <= 6; ++second) {
            ++spot;
            // A third die that matches neither number.
            const std::int16_t third = first == 1 ? (second == 2 ? 3 : 2) : 1;
            // Three different dice hold three pairs, so three spots win: 1-2-3 pays spots 1, 2 and
            // 6. That is why the other spots are compared with expectedReturn and not simply with
            // 0.
            const SBOutcome outcome = table_.roundOn({first, second, third}, everyCombination);
            ASSERT_TRUE(outcome.played());
            for (const SBStake& returned : outcome.returns) {
                const bool pairShows = returned.spot == spot;
                const std::int64_t expected =
                    expectedReturn({COMBO, returned.spot, 100}, {first, second, third});
                EXPECT_EQ(returned.amount, expected) << "spot " << returned.spot;
                if (pairShows) {
                    // A literal figure, so the order of the spots is checked without relying on
                    // the rule book.
                    EXPECT_EQ(returned.amount, 600) << "spot " << spot << " is " << first << "-" << second;
                }
            }
        }
    }
}

// Every list stakes at least 500 in sum, so the minimum cannot be what refuses it. The stakes of
// 600 and -100 make exactly 500 and would pass a check of the sum alone; in the last list a good
// bet next to a wrong one must not be played by itself.
TEST_F(SBTable, AWrongBetRefusesTheWholeRound)
{
    const std::int32_t before = table_.balance();
    const std::vector<SBStake> wrong[] = {
        {{TOTAL, 3, 500}},          {{TOTAL, 18, 500}},        {{SINGLE, 7, 500}},   {{SINGLE, 0, 500}},
        {{COMBO, 16, 500}},         {{LOW_HIGH, 3, 500}},      {{ANY_TRIPLET, 2, 500}}, {{8, 1, 500}},
        {{0, 1, 500}},              {{SINGLE, 1, 600}, {SINGLE, 2, -100}}, {{PAIR, 7, 500}, {SINGLE, 1, 500}},
    };
    for (const std::vector<SBStake>& bets : wrong) {
        const SBOutcome outcome = table_.round(bets);
        EXPECT_TRUE(outcome.refused());
        EXPECT_EQ(outcome.replyCodes, std::vector<std::int32_t>{SBTestTable::ROUND});
        EXPECT_TRUE(outcome.balances.empty());
        // Unlike a breach of the limits, a wrong bet is refused without a text for the player.
        EXPECT_TRUE(outcome.notices.empty());
        // A refused round still counts as the step: the next needs the end of round.
        EXPECT_FALSE(table_.endRound().refused());
    }
    EXPECT_EQ(table_.balance(), before);
}

// Each refusal is followed by an end of round, or the next round would be refused for its step and
// not for its stakes.
TEST_F(SBTable, TheLimitsApplyToTheSumOfTheStakes)
{
    const std::int32_t before = table_.balance();
    const SBOutcome tooLittle = table_.round({{SINGLE, 1, 200}, {SINGLE, 2, 200}});
    EXPECT_TRUE(tooLittle.refused());
    const std::string minimumText = "Your bet is less than the minimum allowed.\nPlease increase your bet.";
    EXPECT_EQ(tooLittle.notices, std::vector<std::string>{minimumText});
    EXPECT_FALSE(table_.endRound().refused());
    // One unit over the limit: 20000 + 1, though the first bet alone would just fit.
    const SBOutcome tooMuch = table_.round({{SINGLE, 1, 20000}, {SINGLE, 2, 1}});
    EXPECT_TRUE(tooMuch.refused());
    EXPECT_EQ(tooMuch.notices, std::vector<std::string>{"Sorry, you've exceeded the maximum bet."});
    EXPECT_FALSE(table_.endRound().refused());
    EXPECT_EQ(table_.balance(), before);
    // Exactly 500 is accepted, although both stakes are below the minimum on their own.
    EXPECT_TRUE(table_.roundOn({1, 2, 3}, {{SINGLE, 1, 200}, {SINGLE, 2, 300}}).played());
}

TEST_F(SBTable, RoundsNeedTheirEndAndCountTwice)
{
    const SBOutcome first = table_.round({{LOW_HIGH, LOW, 500}});
    ASSERT_TRUE(first.played());
    const SBOutcome again = table_.round({{LOW_HIGH, LOW, 500}});
    EXPECT_TRUE(again.refused());
    EXPECT_TRUE(again.balances.empty());
    ASSERT_FALSE(table_.endRound().refused());
    const SBOutcome next = table_.round({{LOW_HIGH, LOW, 500}});
    ASSERT_TRUE(next.played());
    // The round number is 2 higher although only one more round was played; a refused round and an
    // end of round lie in between.
    EXPECT_EQ(next.round, first.round + 2);
}

// The value 258 is 256 + 2, so it would look like a valid 2 if it were cut to one byte. The first
// two throws put a face just below and just above the range of 1 to 6.
TEST_F(SBTable, SetDiceTakesOnlyFacesAndServesOneRound)
{
    for (const std::array<std::int16_t, 3>& wrong : {std::array<std::int16_t, 3>{0, 1, 1}, {1, 7, 1}, {2, 2, 258}}) {
        const SBOutcome refused = table_.setDice(wrong[0], wrong[1], wrong[2]);
        EXPECT_TRUE(refused.refused());
        EXPECT_EQ(refused.replyCodes, std::vector<std::int32_t>{SBTestTable::SET_DICE});
    }
    const SBOutcome sixes = table_.roundOn({6, 6, 6}, {{ANY_TRIPLET, 1, 500}});
    EXPECT_EQ(sixes.dice, (std::array<std::int32_t, 3>{6, 6, 6}));
    // Any triplet returns 31 times the stake: 500 * 31 = 15500.
    EXPECT_EQ(sixes.returns.at(0).amount, 15500);
}

// The request is written by hand because an SBStake has all three values and cannot express a part
// without its amount.
TEST_F(SBTable, ABetPartTooShortIsLeftOut)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(SBTestTable::ROUND).endPart().writeInt(SINGLE).writeInt(1).writeInt(500);
    request.endPart().writeInt(SINGLE).writeInt(2);
    const std::int32_t before = table_.balance();
    const SBOutcome outcome = table_.exchange(request);
    ASSERT_TRUE(outcome.played());
    ASSERT_EQ(outcome.returns.size(), 1u);
    EXPECT_EQ(outcome.returns[0].spot, 1);
    // The dice are not set here, so the win is taken from the reply. The short bet must cost
    // nothing: only the 500 of the complete one is gone.
    EXPECT_EQ(table_.balance(), before - 500 + outcome.totalPaid);
}

// The order of the two balance messages is the point. The stake of 1000 goes first, then the
// return of 2000 arrives, which ends 1000 above the start.
TEST_F(SBTable, StakesAreTakenBeforeTheWinIsPaid)
{
    const std::int32_t before = table_.balance();
    const SBOutcome outcome = table_.roundOn({2, 3, 4}, {{SINGLE, 2, 1000}});
    EXPECT_EQ(outcome.balances, (std::vector<std::int32_t>{before - 1000, before + 1000}));
}

TEST_F(SBTable, TopsUpARoundTheBalanceCannotCover)
{
    mms::MMSOutgoingMessage withdraw(mms::VEXO_Bank, mms::STATUS_REQUEST);
    // Leaves 100 in the account, too little for the stake of 500 below.
    withdraw.writeInt(mms::BANK_WITHDRAW).writeInt(table_.balance() - 100).writeInt(0).writeInt(0).writeInt(0);
    table_.exchange(withdraw);
    const SBOutcome outcome = table_.roundOn({1, 1, 1}, {{SINGLE, 6, 500}});
    ASSERT_TRUE(outcome.played());
    // The top-up adds 500000 to the remaining 100 before the stake is taken, and 500100 - 500 =
    // 499600. The bet on 6 loses against three ones, so no third balance follows.
    EXPECT_EQ(outcome.balances, (std::vector<std::int32_t>{500100, 499600}));
}

// Asks through casino_ directly to read the fields of the raw reply. The maximum comes before the
// minimum, and both match the limits that the rounds enforce. For another variation there is no
// message at all, not even a refusal.
TEST_F(SBTable, AnswersItsLimitsOnlyForVariationZero)
{
    const auto askLimits = [this](std::int16_t variation) {
        mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        request.writeInt(0).writeInt(0).writeShort(15).writeShort(variation).writeShort(0).writeShort(0);
        return casino_.exchange(request);
    };
    const auto answered = askLimits(0);
    ASSERT_EQ(answered.size(), 1u);
    mms::MMSIncomingMessage reply = answered.front();
    EXPECT_EQ(reply.getPartCount(), 1);
    EXPECT_EQ(reply.readInt(), 20000);
    EXPECT_EQ(reply.readInt(), 500);
    EXPECT_EQ(reply.readShort(), 15);
    EXPECT_TRUE(askLimits(1).empty());
}

TEST_F(SBTable, MoreBetsThanSpotsAreRefusedBeforeAnyMoneyMoves)
{
    // Up to the largest request one frame holds.
    constexpr std::size_t CODE_PART = 4 + 4;
    // Three integers of 4 bytes for type, spot and amount, plus 4 bytes for the part itself.
    constexpr std::size_t BET_PART = 4 + 12;
    // The division rounds down, so the request stays within one frame.
    constexpr std::size_t LARGEST = (mms::MAX_FRAME_LENGTH - mms::MIN_FRAME_LENGTH - CODE_PART) / BET_PART;
    const std::int32_t before = table_.balance();
    // The layout has 6 + 15 + 14 + 2 + 6 + 6 + 1 = 50 spots, so 51 is the first count that is too
    // high.
    for (const std::size_t count : {std::size_t{51}, LARGEST}) {
        // Only the first bet carries money. The sum is then exactly the minimum of 500 and each
        // bet is valid by itself, which leaves the count as the only reason to refuse.
        std::vector<SBStake> bets(count, {SINGLE, 1, 0});
        bets.front().amount = 500;
        const SBOutcome outcome = table_.round(bets);
        EXPECT_TRUE(outcome.refused()) << count;
        EXPECT_EQ(outcome.replyCodes, std::vector<std::int32_t>{SBTestTable::ROUND}) << count;
        EXPECT_TRUE(outcome.balances.empty()) << count;
        EXPECT_EQ(table_.balance(), before) << count;
    }
    // Nothing changed at all: the next round needs no end of round first.
    EXPECT_TRUE(table_.round({{SINGLE, 1, 500}}).played());
}

}  // namespace
}  // namespace kelvary_testing
