// Money conservation at the Caribbean poker table under a long run of random requests, valid and
// invalid: after every reply the balance is the start plus top-ups plus wins minus stakes, never
// below zero, every raised round is paid as an independent judge of the cards says, and the pot
// changes only by the side bets' shares, the progressive payments and its own growth.
#include "CPExactReturn.h"
#include "CPTestTable.h"
#include "InProcessCasino.h"
#include "MessageTypes.h"
#include "TestDecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kelvary_testing {
namespace {

constexpr int STEPS = 4000;
// More than the largest raise of 40,000, so a single top-up covers any stake.
constexpr std::int32_t TOP_UP = 500000;
constexpr std::int32_t SIDE_BET = 100;
constexpr std::int32_t SHARE = 50;
constexpr std::int32_t GROWTH = 50;
// Allowed between the last look at the pot and a payment. syncPot takes in longer growth.
constexpr std::int32_t MOST_GROWTH = 2 * GROWTH;
constexpr std::int32_t MIN_ANTE = 500, MAX_ANTE = 20000;

using Showdown = CPExactReturn::Showdown;

// Keeps a model of the table beside the real one. Each step predicts whether a request is accepted
// and what it does to balance and pot, then compares. The model changes only for requests it
// expects to be accepted.
class CPMoney : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(table.start().refused());
        expected = table.balance();
        pot = table.jackpot();
    }

    // The model's phase, as the table keeps it.
    std::int32_t phase = CPTestTable::START;
    std::int32_t expected = 0;
    // The pot when last read, adjusted since by shares and payments but not by growth.
    std::int32_t pot = 0;
    bool sideBet = false;
    std::int32_t ante = 0;
    // Kept after the raise because the progressive result can be asked for again until the round
    // ends.
    std::int32_t lastPayment = 0;
    std::vector<std::uint8_t> playerCards;
    std::uint8_t upCard = 0;
    // The fixed seed repeats the same choices on every run, so a failing step number can be
    // reached again.
    std::mt19937 random{2024};
    InProcessCasino casino;
    CPTestTable table{casino};

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    void takeStake(std::int32_t amount, bool topUp)
    {
        // A top-up comes only when the stake isn't covered. With 300 left, an ante of 500 gives
        // 300 + 500,000 - 500 = 499,800.
        if (topUp && expected < amount)
            expected += TOP_UP;
        expected -= amount;
    }

    void checkBalance(const CPOutcome& outcome)
    {
        // Not every reply carries a balance message, so the account itself is compared as well.
        if (!outcome.balances.empty()) {
            ASSERT_EQ(outcome.balances.back(), expected);
        }
        ASSERT_EQ(casino.account().balance().total(), expected);
        ASSERT_GE(expected, 0);
    }

    // The pot may only have grown by the thread's steps since the model last saw it.
    void syncPot()
    {
        const std::int32_t now = table.jackpot();
        ASSERT_GE(now, 0);
        // A pot below the model would mean that a payment or share was booked wrongly.
        ASSERT_GE(now - pot, 0);
        ASSERT_EQ((now - pot) % GROWTH, 0);
        pot = now;
    }

    std::vector<std::uint8_t> randomDeck()
    {
        std::vector<std::uint8_t> deck = shuffledDeck(random);
        // Often a player hand that the progressive pays: five of one suit in a row (up to the
        // royal flush), four of a kind or a full house.
        const int suit = pick(4), rank = pick(10);
        std::vector<std::uint8_t> strong;
        switch (pick(4)) {
        case 0: strong = straightFlushFrom(suit, rank); break;
        case 1: strong = fourOf(rank); break;
        case 2:
            // Three of one rank and two of the next. Rank 3 gives codes 3, 16, 29, 4 and 17. The
            // rank is at most 9, so adding one stays inside the suit.
            for (int s = 0; s < 3; ++s)
                strong.push_back(static_cast<std::uint8_t>(s * 13 + rank));
            strong.push_back(static_cast<std::uint8_t>(rank + 1));
            strong.push_back(static_cast<std::uint8_t>(13 + rank + 1));
            break;
        default: break;
        }
        moveToFront(deck, strong);
        // A round uses ten cards, five for each side. The strong cards at the front go to the
        // player.
        deck.resize(10);
        return deck;
    }

    static std::int32_t progressiveFor(int category, std::int32_t atPayment)
    {
        std::int32_t payment = 0;
        switch (category) {
        case 5: payment = 10000; break;
        case 6: payment = 15000; break;
        case 7: payment = 25000; break;
        case 8: payment = atPayment / 10; break;
        case 9: payment = atPayment; break;
        default: break;
        }
        // The pot never pays more than it holds: a flush against a pot of 9,000 gets 9,000, not
        // 10,000.
        return std::min(payment, atPayment);
    }

    void raise()
    {
        // Takes in the growth so far, which keeps the range for the payment below narrow.
        syncPot();
        const std::int32_t raiseAmount = 2 * ante;
        takeStake(raiseAmount, true);
        const CPOutcome outcome = table.raise();
        ASSERT_FALSE(outcome.refused());
        CPExactReturn::Hand player{}, dealer{};
        const std::vector<std::uint8_t>& hidden = outcome.last(CPTestTable::DEALER_CARDS).extra;
        // The dealer's first card was shown at the deal, so only four are revealed now. Both hands
        // are then judged from the cards the client saw.
        ASSERT_EQ(hidden.size(), 4u);
        for (std::size_t i = 0; i < 5; ++i) {
            player[i] = CPExactReturn::fromCode(playerCards[i]);
            dealer[i] = CPExactReturn::fromCode(i == 0 ? upCard : hidden[i - 1]);
        }
        const int category = CPExactReturn::category(player);
        std::int32_t won = 0, code = 0, amount = 0;
        switch (CPExactReturn::showdown(player, dealer)) {
        // The ante is paid one to one and the raise comes back. An ante of 1,000 with its raise of
        // 2,000 returns 4,000.
        case Showdown::NotQualified: code = CPTestTable::NOT_QUALIFIED; amount = ante; won = 2 * ante + raiseAmount; break;
        case Showdown::PlayerWins:
            code = CPTestTable::PLAYER_WINS;
            // The reply's amount is the winnings alone, while `won` also returns the stakes. With
            // an ante of 1,000 and a pair that is 3,000 and 6,000.
            amount = raiseAmount * static_cast<std::int32_t>(CPExactReturn::raiseMultiple(category)) + ante;
            won = amount + ante + raiseAmount;
            break;
        case Showdown::Tie: code = CPTestTable::TIE; won = ante + raiseAmount; break;
        case Showdown::DealerWins: code = CPTestTable::DEALER_WINS; break;
        }
        const CPReply& result = outcome.last(code);
        EXPECT_EQ(result.amount, amount);
        EXPECT_EQ(result.handValue, category);
        expected += won;
        lastPayment = 0;
        if (sideBet) {
            lastPayment = outcome.last(CPTestTable::PROGRESSIVE_RESULT).amount;
            // The exact payment depends on when the thread last grew the pot, so it is checked
            // against a range, and the reported figure then goes into the model.
            EXPECT_GE(lastPayment, progressiveFor(category, pot));
            EXPECT_LE(lastPayment, progressiveFor(category, pot + MOST_GROWTH));
            expected += lastPayment;
            pot -= lastPayment;
        }
        checkBalance(outcome);
        // Must follow the deduction of the payment, or the pot would seem to have shrunk.
        syncPot();
        phase = CPTestTable::RAISE;
    }

    void step()
    {
        // Four of the twelve choices are side actions that leave the phase alone. The other eight
        // send a round request.
        const int choice = pick(12);
        if (choice == 0) {
            // A quarter of the decks hold the same card twice, which the table must refuse. Their
            // size of two tells them apart below.
            const std::vector<std::uint8_t> deck = pick(4) == 0 ? std::vector<std::uint8_t>{1, 1} : randomDeck();
            const CPOutcome outcome = table.stackDeck(deck);
            EXPECT_EQ(outcome.refused(), deck.size() == 2);
            return;
        }
        if (choice == 1) {
            // Withdrawals through the bank drive the balance down to where top-ups happen.
            const std::int32_t amount = pick(3) == 0 ? expected + 1 : expected - pick(1500);
            // A third of the amounts are one more than the balance. The others leave at most
            // 1,499, and go negative when the balance is already lower than the number picked.
            mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
            request.writeInt(mms::BANK_WITHDRAW).writeInt(amount).writeInt(0).writeInt(0).writeInt(0);
            table.exchange(request);
            // Mirrors the bank's rule: other amounts must leave the balance as it was.
            if (amount >= 0 && amount <= expected)
                expected -= amount;
            ASSERT_EQ(casino.account().balance().total(), expected);
            return;
        }
        if (choice == 2) {
            syncPot();
            return;
        }
        if (choice == 3) {
            const std::int32_t code = pick(2) == 0 ? 450 : CPTestTable::PROGRESSIVE_RESULT;
            const CPOutcome outcome = table.send(code);
            // 450 is refused in every phase, the progressive result in every phase but the one
            // after a raise. Without a side bet the answer is 0.
            EXPECT_EQ(outcome.refused(), code == 450 || phase != CPTestTable::RAISE);
            if (!outcome.refused()) {
                EXPECT_EQ(outcome.last(CPTestTable::PROGRESSIVE_RESULT).amount, lastPayment);
            }
            checkBalance(outcome);
            return;
        }
        // Otherwise mostly the next step of the round, sometimes any other.
        static constexpr std::int32_t REQUESTS[] = {CPTestTable::ROUND, CPTestTable::PROGRESSIVE, CPTestTable::BET,
                                                     CPTestTable::RAISE, CPTestTable::FOLD, CPTestTable::END_ROUND};
        std::int32_t code = REQUESTS[pick(6)];
        // Three quarters of the requests follow the round, so that rounds get finished. The rest
        // keep the random code and mostly test refusals.
        if (pick(4) != 0) {
            switch (phase) {
            case CPTestTable::START:
            case CPTestTable::END_ROUND: code = CPTestTable::ROUND; break;
            case CPTestTable::ROUND: code = pick(3) == 0 && !sideBet ? CPTestTable::PROGRESSIVE : CPTestTable::BET; break;
            case CPTestTable::BET: code = pick(4) == 0 ? CPTestTable::FOLD : CPTestTable::RAISE; break;
            default: code = CPTestTable::END_ROUND; break;
            }
        }
        play(code);
    }

    void play(std::int32_t code)
    {
        // A valid raise settles the round and needs the judge. Raises in any other phase stay here
        // and must be refused.
        if (code == CPTestTable::RAISE && phase == CPTestTable::BET) {
            raise();
            return;
        }
        // One amount in five lies outside the limits, half of those below 500 and half above
        // 20,000. It is sent with every code, but the model looks at it only for the bet.
        const std::int32_t amount = pick(5) == 0 ? pick(2) == 0 ? pick(MIN_ANTE) : MAX_ANTE + 1 + pick(100000)
                                                 : MIN_ANTE + pick(MAX_ANTE - MIN_ANTE + 1);
        const CPOutcome outcome = table.send(code, amount);
        bool accepted = false;
        switch (code) {
        case CPTestTable::ROUND:
            accepted = phase == CPTestTable::START || phase == CPTestTable::END_ROUND;
            if (accepted)
                sideBet = false;
            break;
        case CPTestTable::PROGRESSIVE:
            // The side bet is never topped up: with less than 100 left it is refused, unlike the
            // ante and the raise.
            accepted = phase == CPTestTable::ROUND && !sideBet && expected >= SIDE_BET;
            if (accepted) {
                takeStake(SIDE_BET, false);
                sideBet = true;
            }
            break;
        case CPTestTable::BET:
            accepted = phase == CPTestTable::ROUND && amount >= MIN_ANTE && amount <= MAX_ANTE;
            if (accepted) {
                takeStake(amount, true);
                ante = amount;
                // The share enters the pot only with an accepted ante, not when the side bet is
                // placed.
                pot += sideBet ? SHARE : 0;
                // The cards are shown only in this reply, so they are kept for judging the raise.
                playerCards = outcome.last(CPTestTable::BET).extra;
                upCard = outcome.last(CPTestTable::DEALER_CARDS).extra.at(0);
            }
            break;
        case CPTestTable::RAISE: accepted = false; break;
        case CPTestTable::FOLD: accepted = phase == CPTestTable::BET; break;
        case CPTestTable::END_ROUND: accepted = phase == CPTestTable::RAISE || phase == CPTestTable::FOLD; break;
        default: break;
        }
        ASSERT_EQ(outcome.refused(), !accepted) << "request " << code << " in phase " << phase;
        // The side bet doesn't move the round on, as the ante is still to come. Every other
        // accepted request makes its own code the phase.
        if (accepted && code != CPTestTable::PROGRESSIVE)
            phase = code;
        checkBalance(outcome);
    }
};

TEST_F(CPMoney, EveryReplyLeavesTheBalanceAndThePotAsTheRequestsExplain)
{
    for (int i = 0; i < STEPS; ++i) {
        ASSERT_NO_FATAL_FAILURE(step()) << "step " << i;
        // ASSERT_NO_FATAL_FAILURE doesn't stop on a failed EXPECT. Stopping here keeps the first
        // mismatch from being buried under those that follow from it.
        if (HasFailure())
            return;
    }
    // The last steps may not have read the pot, so it is compared once more.
    syncPot();
}

}  // namespace
}  // namespace kelvary_testing
