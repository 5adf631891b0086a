// A long seeded run of random requests through Kelvary's pipes, valid and invalid, in any
// order. A model of the money follows every reply: the balance must always equal the start
// plus top-ups, bank moves and wins, less the stakes, never go below zero, and stay exactly as
// it was whenever a request is refused.
#include "MessageTypes.h"
#include "PGPTestTable.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <random>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 1200;
constexpr unsigned CLIENT_SEED = 1298;
constexpr int STEPS = 5000;
constexpr std::int64_t START = 500000;
constexpr std::int64_t TOP_UP = 500000;

// What the test knows of the money, from its own requests and the replies.
struct MoneyModel {
    std::int64_t balance = START;
    std::int64_t topUps = 0;
    std::int64_t bank = 0;
    std::int64_t wins = 0;
    std::int64_t stakes = 0;

    void stake(std::int64_t amount)
    {
        if (balance < amount) {
            topUps += TOP_UP;
            balance += TOP_UP;
        }
        stakes += amount;
        balance -= amount;
    }
    void win(std::int64_t amount)
    {
        wins += amount;
        balance += amount;
    }
    bool invariantHolds() const { return balance == START + topUps + bank + wins - stakes; }
};

// Counts of what the run went through, so that it cannot pass by never playing.
struct Coverage {
    int deals = 0;
    int bothWon = 0;
    int pushes = 0;
    int refusedSplits = 0;
    int topUps = 0;
    int refusals = 0;
};

// The step of the round as the replies have shown it.
enum class Phase { NoTable, Ready, Dealt, Split };

class ConservationRun {
public:
    ConservationRun() : casino_(KELVARY_SEED), table_(casino_), random_(CLIENT_SEED) {}

    void step()
    {
        const std::int64_t before = model_.balance;
        const std::int64_t topUpsBefore = model_.topUps;
        const PGPOutcome outcome = randomRequest();
        for (const std::int32_t balance : outcome.balances)
            ASSERT_GE(balance, 0);
        if (outcome.refused()) {
            ++coverage_.refusals;
            EXPECT_TRUE(outcome.balances.empty()) << "a refused request moved money";
            EXPECT_EQ(model_.balance, before);
        }
        ASSERT_TRUE(model_.invariantHolds());
        ASSERT_EQ(table_.balance(), model_.balance) << "after request " << lastRequest_;
        if (model_.topUps > topUpsBefore)
            ++coverage_.topUps;
    }

    const Coverage& coverage() const { return coverage_; }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    PGPOutcome randomRequest()
    {
        if (chance(0.08))
            return casinoRequest();
        if (chance(0.15)) {
            static constexpr std::int32_t ANY[] = {PGP_START, PGP_ROUND, PGP_SPLIT, PGP_END_ROUND,
                                                   PGP_STACK_DECK, PGP_END_GAME, 1250};
            return request(ANY[pick(std::size(ANY))]);
        }
        return request(sensibleCode());
    }

    // What a client would send next in the phase the replies have shown.
    std::int32_t sensibleCode()
    {
        switch (phase_) {
        case Phase::NoTable: return PGP_START;
        case Phase::Ready: return chance(0.2) ? PGP_STACK_DECK : PGP_ROUND;
        case Phase::Dealt: return PGP_SPLIT;
        default: return PGP_END_ROUND;
        }
    }

    std::vector<std::uint8_t> randomStack()
    {
        std::vector<std::uint8_t> codes(static_cast<std::size_t>(pick(15)));
        for (std::uint8_t& code : codes)
            code = chance(0.05) ? 0x40 : static_cast<std::uint8_t>(pick(chance(0.02) ? 256 : 52));
        return codes;
    }

    // The player's own cards in a random order (often refused), now and then something else.
    std::vector<std::uint8_t> randomSplit()
    {
        std::vector<std::uint8_t> split = cards_;
        std::shuffle(split.begin(), split.end(), random_);
        if (chance(0.1) && !split.empty())
            split.pop_back();
        if (chance(0.1) && !split.empty())
            split.back() = static_cast<std::uint8_t>(pick(256));
        return split;
    }

    PGPOutcome request(std::int32_t code)
    {
        lastRequest_ = code;
        switch (code) {
        case PGP_START: {
            const PGPOutcome outcome = table_.start();
            if (!outcome.refused())
                phase_ = Phase::Ready;
            return outcome;
        }
        case PGP_STACK_DECK: return table_.stackDeck(randomStack());
        case PGP_ROUND: return deal();
        case PGP_SPLIT: return split();
        default: break;
        }
        const PGPOutcome outcome = table_.send(code);
        if (!outcome.refused() && code == PGP_END_ROUND)
            phase_ = Phase::Ready;
        if (!outcome.refused() && code == PGP_END_GAME)
            phase_ = Phase::NoTable;
        return outcome;
    }

    PGPOutcome deal()
    {
        static constexpr std::int32_t BETS[] = {500, 1000, 2500, 20000, 499, 20001, 0, -500};
        const std::int32_t bet = chance(0.3) ? 500 + pick(19501) : BETS[pick(std::size(BETS))];
        const PGPOutcome outcome = table_.deal(bet);
        if (outcome.refused())
            return outcome;
        model_.stake(bet);
        bet_ = bet;
        cards_ = outcome.reply().cards;
        phase_ = Phase::Dealt;
        ++coverage_.deals;
        return outcome;
    }

    PGPOutcome split()
    {
        const PGPOutcome outcome = table_.split(randomSplit());
        if (outcome.refused()) {
            coverage_.refusedSplits += phase_ == Phase::Dealt;
            return outcome;
        }
        const std::int32_t net = outcome.reply().net;
        EXPECT_TRUE(net == -bet_ || net == 0 || net == bet_ * 95 / 100) << net;
        if (net >= 0)
            model_.win(std::int64_t{bet_} + net);
        coverage_.bothWon += net > 0;
        coverage_.pushes += net == 0;
        phase_ = Phase::Split;
        return outcome;
    }

    PGPOutcome casinoRequest()
    {
        lastRequest_ = -1;
        switch (pick(5)) {
        case 0: {
            const bool deposit = chance(0.4);
            std::int64_t amount = pick(4) == 0 ? model_.balance - pick(1000) : pick(3) == 0 ? -pick(1000) : pick(600000);
            mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
            request.writeInt(deposit ? mms::BANK_DEPOSIT : mms::BANK_WITHDRAW)
                .writeInt(static_cast<std::int32_t>(amount))
                .writeInt(0)
                .writeInt(0)
                .writeInt(0);
            const PGPOutcome outcome = table_.exchange(request);
            if (!outcome.refused()) {
                model_.bank += deposit ? amount : -amount;
                model_.balance += deposit ? amount : -amount;
            }
            return outcome;
        }
        case 1: {
            mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
            limits.writeInt(0).writeInt(0).writeShort(10).writeShort(pick(2)).writeInt(0);
            return table_.exchange(limits);
        }
        case 2: {
            // Bingo's start code: no game runs until Pai Gow is started again.
            const PGPOutcome outcome = table_.send(100);
            phase_ = Phase::NoTable;
            return outcome;
        }
        case 3: return table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST));
        default: return table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST));
        }
    }

    PipeCasino casino_;
    PGPTestTable table_;
    std::mt19937 random_;
    MoneyModel model_;
    Coverage coverage_;
    Phase phase_ = Phase::NoTable;
    std::int32_t bet_ = 0;
    std::vector<std::uint8_t> cards_;
    std::int32_t lastRequest_ = 0;
};

TEST(PGPMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    ConservationRun run;
    for (int step = 0; step < STEPS && !testing::Test::HasFatalFailure(); ++step)
        run.step();
    const Coverage& seen = run.coverage();
    std::cout << "deals " << seen.deals << ", both hands won " << seen.bothWon << ", pushes " << seen.pushes
              << ", refused splits " << seen.refusedSplits << ", top-ups " << seen.topUps << ", refusals "
              << seen.refusals << "\n";
    EXPECT_GT(seen.deals, 500);
    EXPECT_GT(seen.bothWon, 50);
    EXPECT_GT(seen.pushes, 100);
    EXPECT_GT(seen.refusedSplits, 200);
    EXPECT_GT(seen.topUps, 5);
    EXPECT_GT(seen.refusals, 500);
}

}  // namespace
}  // namespace kelvary_testing
