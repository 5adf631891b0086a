// Money conservation at the Free Ride table under a long run of random requests, valid and
// invalid: after every reply the balance is the start plus top-ups plus wins minus stakes, never
// below zero, every round is paid as an independent judge of its five cards says, and the pot
// only grows.
#include "FRExactReturn.h"
#include "FRTestTable.h"
#include "InProcessCasino.h"
#include "MessageTypes.h"
#include "TestDecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kelvary_testing {
namespace {

// Drives the table with random requests while the fixture keeps its own model of the game: phase,
// decisions made, stake, cards, balance and pot. Each step picks a request, works out from the
// model whether it must be refused, sends it, moves the model on if it was accepted, and compares
// the two. The model has to change before the balance is checked, because the reply already holds
// the balance after the request. A wrong model would spoil every later step, so the run stops at
// the first failure.
constexpr int STEPS = 4000;
constexpr std::int32_t TOP_UP = 500000;
constexpr std::int32_t SIDE_BET = 100;
constexpr std::int32_t GROWTH = 50;
// The growth allowed between reading the pot just before a result and the payment of that result.
constexpr std::int32_t MOST_GROWTH = 2 * GROWTH;
constexpr std::int32_t MIN_UNIT = 500, MAX_UNIT = 20000;
constexpr std::int64_t MAX_PAYOUT = 7500000;

class FRMoney : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(table.start().refused());
        expected = table.balance();
        pot = table.number(FRTestTable::JACKPOT);
    }

    // The code of the last request that moved the round on: START, ROUND, DEAL or RESULT. Bets and
    // passes leave it at DEAL and are counted in `decisions`, from 0 to 2.
    std::int32_t phase = FRTestTable::START;
    int decisions = 0;
    std::int32_t expected = 0;
    std::int32_t pot = 0;
    std::int32_t unit = 0;
    // The units at risk, one to three of them, without the side bet.
    std::int32_t stake = 0;
    bool sideBet = false;
    std::vector<std::uint8_t> cards;
    // The fixed seed repeats the same numbers on every run with the same standard library.
    std::mt19937 random{1966};
    InProcessCasino casino;
    FRTestTable table{casino};

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    void checkBalance(const FROutcome& outcome)
    {
        // One request can report several balances, such as a top-up followed by the stake; the
        // last must be the final one. A reply without any is still checked against the account
        // below.
        if (!outcome.balances.empty()) {
            ASSERT_EQ(outcome.balances.back(), expected);
        }
        ASSERT_EQ(casino.account().balance().total(), expected);
        ASSERT_GE(expected, 0);
    }

    void syncPot()
    {
        // The pot grows on its own between requests, so only the direction and the step of the
        // change are checked, and the new value becomes the base for the next call.
        const std::int32_t now = table.number(FRTestTable::JACKPOT);
        ASSERT_GE(now - pot, 0);
        ASSERT_EQ((now - pot) % GROWTH, 0);
        pot = now;
    }

    std::vector<std::uint8_t> randomDeck()
    {
        std::vector<std::uint8_t> deck = shuffledDeck(random);
        // Often a hand the side bet pays: five of one suit in a row (up to the royal flush) or
        // four of a kind.
        const int suit = pick(4), rank = pick(10);
        moveToFront(deck, pick(2) == 0 ? straightFlushFrom(suit, rank) : fourOf(rank));
        // Keeps 1 to 52 cards. With fewer than five the stack does not cover the whole round, and
        // the table has to supply the rest.
        deck.resize(static_cast<std::size_t>(1 + pick(52)));
        return deck;
    }

    static std::int64_t progressiveFor(int category, std::int64_t potAtPayment)
    {
        switch (category) {
        case 5: return 10000;
        case 6: return 15000;
        case 7: return 25000;
        // Multiplied before dividing, so only the final result is rounded down: 1000050 gives
        // 100005.
        case 8: return potAtPayment * 10 / 100;
        case 9: return potAtPayment;
        default: return 0;
        }
    }

    void deal()
    {
        // One amount in five is outside the limits, either -100 to 399 or 20001 to 1020000; the
        // others run from 500 to 20000.
        const std::int32_t amount = pick(5) == 0 ? pick(2) == 0 ? pick(MIN_UNIT) - 100 : MAX_UNIT + 1 + pick(1000000)
                                                 : MIN_UNIT + pick(MAX_UNIT - MIN_UNIT + 1);
        const std::int16_t word = static_cast<std::int16_t>(pick(3));
        const FROutcome outcome = table.deal(amount, word);
        const bool withSide = word == 1;
        const bool inLimits = amount >= MIN_UNIT && amount <= MAX_UNIT;
        // A top-up comes only when the unit itself is not covered, and then it covers the side bet
        // too. With unit 500 and the side bet, a balance of 550 is refused, while 300 is topped up
        // to 500300 and ends at 499700.
        const bool sideCovered = !withSide || expected < amount || expected >= amount + SIDE_BET;
        const bool accepted = phase == FRTestTable::ROUND && inLimits && sideCovered;
        ASSERT_EQ(outcome.refused(), !accepted) << "deal " << amount << " side " << word << " phase " << phase;
        if (accepted) {
            if (expected < amount)
                expected += TOP_UP;
            expected -= amount + (withSide ? SIDE_BET : 0);
            unit = amount;
            stake = amount;
            sideBet = withSide;
            // Taken from the reply, since the stacked deck may be shorter than the round or
            // absent.
            cards = outcome.last(FRTestTable::DEAL).extra;
            decisions = 0;
            phase = FRTestTable::DEAL;
        }
        checkBalance(outcome);
    }

    void decide(std::int32_t code)
    {
        const FROutcome outcome = table.send(code);
        const bool accepted = phase == FRTestTable::DEAL && decisions < 2;
        ASSERT_EQ(outcome.refused(), !accepted) << "decision " << code << " phase " << phase;
        if (accepted) {
            if (code == FRTestTable::BET) {
                // Riding can bring a top-up as the deal can; a pass costs nothing, so it never
                // does.
                if (expected < unit)
                    expected += TOP_UP;
                expected -= unit;
                stake += unit;
            }
            const std::vector<std::uint8_t>& card = outcome.last(code).extra;
            cards.insert(cards.end(), card.begin(), card.end());
            ++decisions;
        }
        checkBalance(outcome);
    }

    void result()
    {
        if (phase != FRTestTable::DEAL || decisions < 2) {
            const FROutcome outcome = table.result();
            ASSERT_TRUE(outcome.refused());
            checkBalance(outcome);
            return;
        }
        // Read just before the settlement, so the pot is a lower bound for what a straight flush
        // or royal flush is paid from.
        syncPot();
        const FROutcome outcome = table.result();
        ASSERT_FALSE(outcome.refused());
        FRExactReturn::Hand hand{};
        ASSERT_EQ(cards.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i)
            hand[i] = FRExactReturn::fromCode(cards[i]);
        const int category = FRExactReturn::paidCategory(hand);
        // The multiple is 64 bits wide, and so is the product, as std::min needs both arguments of
        // one type. Three units of 20000 on a royal flush give 60000000, cut to 7500000.
        const std::int64_t regular = std::min(stake * FRExactReturn::multiple(category), MAX_PAYOUT);
        const FRReply& reply = outcome.last(FRTestTable::RESULT);
        EXPECT_EQ(reply.shorts[1], category);
        EXPECT_EQ(reply.ints[0], stake);
        EXPECT_EQ(reply.ints[1], regular + stake);
        const std::int32_t progressive = reply.ints[2];
        if (sideBet) {
            EXPECT_GE(progressive, progressiveFor(category, pot));
            EXPECT_LE(progressive, progressiveFor(category, pot + MOST_GROWTH));
        } else {
            EXPECT_EQ(progressive, 0);
        }
        // The reply's second int includes the stake even when the round is lost, but the balance
        // gets the stake back only if something was won.
        if (regular + progressive > 0)
            expected += static_cast<std::int32_t>(stake + regular + progressive);
        checkBalance(outcome);
        // Read again after the payment: a pot reduced by it would show as a negative change.
        syncPot();
        phase = FRTestTable::RESULT;
    }

    void step()
    {
        switch (pick(12)) {
        case 0: {
            const std::vector<std::uint8_t> deck = pick(4) == 0 ? std::vector<std::uint8_t>{7, 7} : randomDeck();
            EXPECT_EQ(table.stackDeck(deck).refused(), deck.size() == 2 && deck[0] == deck[1]);
            return;
        }
        case 1: {
            // Either one more than the balance, which must take nothing, or an amount that leaves
            // 0 to 1499. The low balances bring about top-ups and side bets that are not covered;
            // with little left the amount can also be negative.
            const std::int32_t amount = pick(3) == 0 ? expected + 1 : expected - pick(1500);
            mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
            request.writeInt(mms::BANK_WITHDRAW).writeInt(amount).writeInt(0).writeInt(0).writeInt(0);
            table.exchange(request);
            if (amount >= 0 && amount <= expected)
                expected -= amount;
            ASSERT_EQ(casino.account().balance().total(), expected);
            return;
        }
        case 2: syncPot(); return;
        case 3: {
            const std::int32_t code = pick(2) == 0 ? 606 : FRTestTable::MAX_PAYOUT;
            const FROutcome outcome = table.send(code);
            EXPECT_EQ(outcome.refused(), code == 606);
            checkBalance(outcome);
            return;
        }
        default: break;
        }
        std::int32_t code = FRTestTable::ROUND + pick(7);
        // Three times in four the random code gives way to one that fits the phase; otherwise few
        // rounds would get as far as a result.
        if (pick(4) != 0) {
            if (phase == FRTestTable::START || phase == FRTestTable::RESULT)
                code = FRTestTable::ROUND;
            else if (phase == FRTestTable::ROUND)
                code = FRTestTable::DEAL;
            else
                code = decisions < 2 ? (pick(2) == 0 ? FRTestTable::BET : FRTestTable::PASS) : FRTestTable::RESULT;
        }
        switch (code) {
        case FRTestTable::DEAL: deal(); break;
        case FRTestTable::BET:
        case FRTestTable::PASS: decide(code); break;
        case FRTestTable::RESULT: result(); break;
        case FRTestTable::ROUND: {
            const FROutcome outcome = table.round();
            const bool accepted = phase == FRTestTable::START || phase == FRTestTable::RESULT;
            ASSERT_EQ(outcome.refused(), !accepted);
            if (accepted)
                phase = FRTestTable::ROUND;
            break;
        }
        // For the remaining codes neither refusal nor acceptance is asserted and the phase stays
        // put; only the balance must not move.
        default: {
            const FROutcome outcome = table.send(code);
            checkBalance(outcome);
            break;
        }
        }
    }
};

TEST_F(FRMoney, EveryReplyLeavesTheBalanceAndThePotAsTheRequestsExplain)
{
    for (int i = 0; i < STEPS; ++i) {
        // An ASSERT inside a helper returns from that helper alone, so the loop has to look for
        // the failure itself.
        ASSERT_NO_FATAL_FAILURE(step()) << "step " << i;
        // Also stops after a failed EXPECT, which the line above lets through.
        if (HasFailure())
            return;
    }
    syncPot();
}

}  // namespace
}  // namespace kelvary_testing
