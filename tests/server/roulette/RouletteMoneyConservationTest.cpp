// A long seeded run of random roulette requests through Kelvary's pipes, valid and invalid, in
// any order, with bank withdrawals that drain the balance so that top-ups happen. After every
// reply the balance must equal the start plus top-ups, bank moves and returns, less the stakes;
// it never goes below zero and stays exactly as it was whenever a request is refused.
#include "AuditedRun.h"
#include "MessageTypes.h"
#include "RouletteTestTable.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 5050;
constexpr unsigned CLIENT_SEED = 909;
constexpr int STEPS = 2500;
constexpr std::int32_t HIGHEST_MULTIPLIER = 36;

struct Coverage {
    int spins = 0;
    int wins = 0;
};

class RouletteConservationRun : public AuditedRun<RouletteTestTable, RouletteOutcome> {
public:
    RouletteConservationRun() : AuditedRun(KELVARY_SEED, CLIENT_SEED) {}

    void start() { ASSERT_FALSE(table_.start().refused()); }

    const Coverage& coverage() const { return coverage_; }

private:
    int pick(int low, int high) { return low + random_.pick(high - low + 1); }

    std::string lastRequest() const override { return lastRequest_; }

    RouletteOutcome randomRequest() override
    {
        const int kind = pick(0, 99);
        if (kind < 45)
            return spin();
        if (kind < 75)
            return request("end round", RouletteTestTable::END_ROUND);
        if (kind < 85) {
            lastRequest_ = "next number";
            return table_.nextNumber(pick(-3, 41));
        }
        if (kind < 92)
            return bankWithdrawal();
        if (kind < 95)
            return request("start", RouletteTestTable::START);
        if (kind < 97)
            return request("end game", RouletteTestTable::END_GAME);
        return request("unknown", chance(0.5) ? 503 : 205);
    }

    RouletteOutcome request(const char* name, std::int32_t code)
    {
        lastRequest_ = name;
        return table_.send(code);
    }

    RouletteStake randomBet()
    {
        RouletteStake bet{pick(1, 159), pick(0, 40) * 100};
        if (chance(0.04))
            bet.spot = chance(0.5) ? pick(-5, 0) : pick(160, 400);
        if (chance(0.04))
            bet.stake = -pick(1, 5000);
        return bet;
    }

    RouletteOutcome spin()
    {
        lastRequest_ = "spin";
        std::vector<RouletteStake> bets(static_cast<std::size_t>(pick(0, 6)));
        for (RouletteStake& bet : bets)
            bet = randomBet();
        const RouletteOutcome outcome = table_.spin(bets);
        if (!outcome.spun())
            return outcome;
        ++coverage_.spins;
        std::int64_t stake = 0;
        std::int64_t returned = 0;
        EXPECT_EQ(outcome.returns.size(), bets.size());
        for (std::size_t index = 0; index < bets.size() && index < outcome.returns.size(); ++index) {
            stake += bets[index].stake;
            returned += outcome.returns[index].stake;
            EXPECT_EQ(outcome.returns[index].spot, bets[index].spot);
            EXPECT_TRUE(outcome.returns[index].stake == 0 || outcome.returns[index].stake >= bets[index].stake);
            EXPECT_LE(outcome.returns[index].stake, std::int64_t{bets[index].stake} * HIGHEST_MULTIPLIER);
        }
        EXPECT_EQ(outcome.totalPaid, returned);
        money().stake(stake);
        money().win(outcome.totalPaid);
        if (outcome.totalPaid > 0)
            ++coverage_.wins;
        return outcome;
    }

    // Drains most of the balance now and then, so that spins have to top it up.
    RouletteOutcome bankWithdrawal()
    {
        lastRequest_ = "bank withdrawal";
        const std::int64_t balance = money().balance();
        const std::int64_t amount = chance(0.8) ? balance - pick(0, 3000) : balance + pick(1, 1000);
        askBank(BankMove::Withdrawal, amount);
        return {};
    }

    std::string lastRequest_;
    Coverage coverage_;
};

TEST(RouletteMoneyConservation, RandomRequestsNeverCreateOrLoseMoney)
{
    RouletteConservationRun run;
    run.start();
    run.play(STEPS);
    const Coverage& coverage = run.coverage();
    EXPECT_GT(coverage.spins, 200);
    EXPECT_GT(coverage.wins, 50);
    EXPECT_GT(run.audit().refusals(), 200);
    EXPECT_GT(run.audit().topUps(), 5);
}

}  // namespace
}  // namespace kelvary_testing
