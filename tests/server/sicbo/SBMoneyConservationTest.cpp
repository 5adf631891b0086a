// A long seeded run of random sic bo requests through Kelvary's pipes, valid and invalid, in
// any order. A model of the money follows every reply: every returned amount must be what the
// paytable gives for the dice shown, and the balance must always equal the start plus top-ups,
// bank moves and wins, less the stakes, never go below zero, and stay exactly as it was
// whenever a request is refused.
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "SBRuleBook.h"
#include "SBTestTable.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 1598;
constexpr unsigned CLIENT_SEED = 8951;
constexpr int STEPS = 6000;
constexpr std::int64_t START = 500000;
constexpr std::int64_t TOP_UP = 500000;
constexpr std::int32_t NO_STEP = -1;

struct MoneyModel {
    std::int64_t balance = START;
    std::int64_t topUps = 0;
    std::int64_t bank = 0;
    std::int64_t wins = 0;
    std::int64_t stakes = 0;

    bool invariantHolds() const { return balance == START + topUps + bank + wins - stakes; }
};

struct Coverage {
    int rounds = 0;
    int winningBets = 0;
    int triples = 0;
    int topUps = 0;
    int refusals = 0;
};

class ConservationRun {
public:
    ConservationRun() : casino_(KELVARY_SEED), table_(casino_), random_(CLIENT_SEED) {}

    void step()
    {
        const std::int64_t before = model_.balance;
        const SBOutcome outcome = randomRequest();
        for (const std::int32_t balance : outcome.balances)
            ASSERT_GE(balance, 0);
        if (outcome.refused()) {
            ++coverage_.refusals;
            EXPECT_TRUE(outcome.balances.empty()) << "a refused request moved money";
            EXPECT_EQ(model_.balance, before);
        }
        ASSERT_TRUE(model_.invariantHolds());
        ASSERT_EQ(table_.balance(), model_.balance) << "after request " << lastRequest_;
    }

    const Coverage& coverage() const { return coverage_; }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    SBOutcome randomRequest()
    {
        if (chance(0.05))
            return bankRequest();
        if (chance(0.2))
            return anyRequest();
        // What a client would send next.
        if (step_ == NO_STEP)
            return send(SBTestTable::START);
        if (step_ == SBTestTable::ROUND)
            return send(SBTestTable::END_ROUND);
        return chance(0.15) ? setDice() : round();
    }

    SBOutcome anyRequest()
    {
        switch (pick(6)) {
        case 0: return round();
        case 1: return send(SBTestTable::END_ROUND);
        case 2: return setDice();
        case 3: return send(SBTestTable::START);
        case 4: return send(SBTestTable::END_GAME);
        default: return send(1503 + pick(95));  // no sic bo request has these codes
        }
    }

    SBOutcome send(std::int32_t code)
    {
        lastRequest_ = code;
        const SBOutcome outcome = table_.send(code);
        if (!outcome.refused() && (code == SBTestTable::START || code == SBTestTable::END_ROUND))
            step_ = code;
        else if (!outcome.refused() && code == SBTestTable::END_GAME)
            step_ = NO_STEP;
        return outcome;
    }

    SBOutcome setDice()
    {
        lastRequest_ = SBTestTable::SET_DICE;
        const auto face = [this] { return static_cast<std::int16_t>(chance(0.95) ? 1 + pick(6) : pick(9) - 1); };
        const std::int16_t first = face();
        const std::int16_t second = chance(0.5) ? first : face();
        return table_.setDice(first, second, chance(0.5) ? first : face());
    }

    SBStake randomBet()
    {
        static constexpr std::int32_t SPOTS[] = {6, 6, 15, 14, 2, 6, 6, 1};
        static constexpr std::int32_t AMOUNTS[] = {100, 500, 1000, 5000, 20000, 0, -100};
        const std::int32_t type = chance(0.98) ? 1 + pick(7) : pick(10);
        const std::int32_t firstSpot = type == 3 ? 4 : 1;
        const std::int32_t spot = chance(0.98) ? firstSpot + pick(SPOTS[std::min(type, 7)]) : pick(20);
        const std::int32_t amount = chance(0.9) ? 100 * pick(30) : AMOUNTS[pick(std::size(AMOUNTS))];
        return {type, spot, amount};
    }

    SBOutcome round()
    {
        lastRequest_ = SBTestTable::ROUND;
        std::vector<SBStake> bets(1 + pick(8));
        for (SBStake& bet : bets)
            bet = randomBet();
        const SBOutcome outcome = table_.round(bets);
        // A round that passed the step check moves the step, also when its bets are refused.
        if (step_ == SBTestTable::START || step_ == SBTestTable::END_ROUND)
            step_ = SBTestTable::ROUND;
        if (!outcome.played())
            return outcome;
        std::int64_t staked = 0;
        for (const SBStake& bet : bets)
            staked += bet.amount;
        if (model_.balance < staked) {
            model_.topUps += TOP_UP;
            model_.balance += TOP_UP;
            ++coverage_.topUps;
        }
        model_.stakes += staked;
        model_.balance -= staked;
        EXPECT_EQ(outcome.returns.size(), bets.size());
        std::int64_t paid = 0;
        for (std::size_t index = 0; index < std::min(bets.size(), outcome.returns.size()); ++index) {
            EXPECT_EQ(outcome.returns[index].amount, expectedReturn(bets[index], outcome.dice));
            paid += outcome.returns[index].amount;
            coverage_.winningBets += outcome.returns[index].amount > 0;
        }
        EXPECT_EQ(paid, outcome.totalPaid);
        model_.wins += outcome.totalPaid;
        model_.balance += outcome.totalPaid;
        ++coverage_.rounds;
        coverage_.triples += outcome.dice[0] == outcome.dice[1] && outcome.dice[1] == outcome.dice[2];
        return outcome;
    }

    SBOutcome bankRequest()
    {
        lastRequest_ = -1;
        const bool deposit = chance(0.5);
        const std::int64_t amount = pick(5) == 0 ? model_.balance : pick(3) == 0 ? -pick(1000) : pick(600000);
        mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
        request.writeInt(deposit ? mms::BANK_DEPOSIT : mms::BANK_WITHDRAW)
            .writeInt(static_cast<std::int32_t>(amount))
            .writeInt(0)
            .writeInt(0)
            .writeInt(0);
        const std::vector<mms::MMSIncomingMessage> replies = casino_.exchange(request);
        EXPECT_EQ(replies.size(), 1u);
        if (!replies.empty() && replies.front().getStatus() == mms::STATUS_ACK) {
            model_.bank += deposit ? amount : -amount;
            model_.balance += deposit ? amount : -amount;
        }
        return {};
    }

    PipeCasino casino_;
    SBTestTable table_;
    std::mt19937 random_;
    MoneyModel model_;
    Coverage coverage_;
    std::int32_t lastRequest_ = 0;
    std::int32_t step_ = NO_STEP;
};

TEST(SBMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    ConservationRun run;
    for (int step = 0; step < STEPS && !testing::Test::HasFatalFailure(); ++step)
        run.step();
    const Coverage& seen = run.coverage();
    std::cout << "rounds " << seen.rounds << ", winning bets " << seen.winningBets << ", triples " << seen.triples
              << ", top-ups " << seen.topUps << ", refusals " << seen.refusals << "\n";
    EXPECT_GT(seen.rounds, 1200);
    EXPECT_GT(seen.winningBets, 800);
    EXPECT_GT(seen.triples, 50);
    EXPECT_GT(seen.topUps, 10);
    EXPECT_GT(seen.refusals, 400);
}

}  // namespace
}  // namespace kelvary_testing
