// A long seeded run of random sic bo requests through Kelvary's pipes, valid and invalid, in
// any order. A model of the money follows every reply: every returned amount must be what the
// paytable gives for the dice shown, and the balance must always equal the start plus top-ups,
// bank moves and wins, less the stakes, never go below zero, and stay exactly as it was
// whenever a request is refused.
#include "AuditedRun.h"
#include "MessageTypes.h"
#include "SBRuleBook.h"
#include "SBTestTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 1598;
constexpr unsigned CLIENT_SEED = 8951;
constexpr int STEPS = 6000;
constexpr std::int32_t NO_STEP = -1;

struct Coverage {
    int rounds = 0;
    int winningBets = 0;
    int triples = 0;
};

class ConservationRun : public AuditedRun<SBTestTable, SBOutcome> {
public:
    ConservationRun() : AuditedRun(KELVARY_SEED, CLIENT_SEED) {}

    const Coverage& coverage() const { return coverage_; }

private:
    std::string lastRequest() const override { return std::to_string(lastRequest_); }

    SBOutcome randomRequest() override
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
        money().stake(staked);
        EXPECT_EQ(outcome.returns.size(), bets.size());
        std::int64_t paid = 0;
        for (std::size_t index = 0; index < std::min(bets.size(), outcome.returns.size()); ++index) {
            EXPECT_EQ(outcome.returns[index].amount, expectedReturn(bets[index], outcome.dice));
            paid += outcome.returns[index].amount;
            coverage_.winningBets += outcome.returns[index].amount > 0;
        }
        EXPECT_EQ(paid, outcome.totalPaid);
        money().win(outcome.totalPaid);
        ++coverage_.rounds;
        coverage_.triples += outcome.dice[0] == outcome.dice[1] && outcome.dice[1] == outcome.dice[2];
        return outcome;
    }

    SBOutcome bankRequest()
    {
        lastRequest_ = -1;
        const bool deposit = chance(0.5);
        const std::int64_t amount = pick(5) == 0 ? money().balance() : pick(3) == 0 ? -pick(1000) : pick(600000);
        askBank(deposit ? BankMove::Deposit : BankMove::Withdrawal, amount);
        return {};
    }

    Coverage coverage_;
    std::int32_t lastRequest_ = 0;
    std::int32_t step_ = NO_STEP;
};

TEST(SBMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    ConservationRun run;
    run.play(STEPS);
    const Coverage& seen = run.coverage();
    std::cout << "rounds " << seen.rounds << ", winning bets " << seen.winningBets << ", triples " << seen.triples
              << ", top-ups " << run.audit().topUps() << ", refusals " << run.audit().refusals() << "\n";
    EXPECT_GT(seen.rounds, 1200);
    EXPECT_GT(seen.winningBets, 800);
    EXPECT_GT(seen.triples, 50);
    EXPECT_GT(run.audit().topUps(), 10);
    EXPECT_GT(run.audit().refusals(), 400);
}

}  // namespace
}  // namespace kelvary_testing
