// A long seeded run of random roulette requests through Kelvary's pipes, valid and invalid, in
// any order, with bank withdrawals that drain the balance so that top-ups happen. After every
// reply the balance must equal the start plus top-ups, bank moves and returns, less the stakes;
// it never goes below zero and stays exactly as it was whenever a request is refused.
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "RouletteTestTable.h"

#include <gtest/gtest.h>

#include <random>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 5050;
constexpr unsigned CLIENT_SEED = 909;
constexpr int STEPS = 2500;
constexpr std::int64_t START = 500000;
constexpr std::int64_t TOP_UP = 500000;
constexpr std::int32_t HIGHEST_MULTIPLIER = 36;

struct Coverage {
    int spins = 0;
    int wins = 0;
    int refusals = 0;
    int topUps = 0;
};

class RouletteConservationRun {
public:
    RouletteConservationRun() : casino_(KELVARY_SEED), table_(casino_), random_(CLIENT_SEED) {}

    void start() { ASSERT_FALSE(table_.start().refused()); }

    void step()
    {
        const std::int64_t before = balance_;
        const RouletteOutcome outcome = randomRequest();
        for (const std::int32_t reported : outcome.balances)
            ASSERT_GE(reported, 0);
        if (outcome.refused()) {
            ++coverage_.refusals;
            EXPECT_TRUE(outcome.balances.empty()) << "a refused request moved money";
            EXPECT_EQ(balance_, before);
        }
        ASSERT_EQ(balance_, START + topUps_ + bank_ + returns_ - stakes_);
        ASSERT_EQ(table_.balance(), balance_) << "after request " << lastRequest_;
    }

    const Coverage& coverage() const { return coverage_; }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    RouletteOutcome randomRequest()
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
        if (balance_ < stake) {
            topUps_ += TOP_UP;
            balance_ += TOP_UP;
            ++coverage_.topUps;
        }
        stakes_ += stake;
        returns_ += outcome.totalPaid;
        balance_ += outcome.totalPaid - stake;
        if (outcome.totalPaid > 0)
            ++coverage_.wins;
        return outcome;
    }

    // Drains most of the balance now and then, so that spins have to top it up.
    RouletteOutcome bankWithdrawal()
    {
        lastRequest_ = "bank withdrawal";
        const std::int64_t amount = chance(0.8) ? balance_ - pick(0, 3000) : balance_ + pick(1, 1000);
        mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
        request.writeInt(mms::BANK_WITHDRAW).writeInt(static_cast<std::int32_t>(amount)).writeInt(0).writeInt(0).writeInt(0);
        const auto replies = casino_.exchange(request);
        EXPECT_EQ(replies.size(), 1u);
        if (!replies.empty() && replies[0].getStatus() == mms::STATUS_ACK) {
            bank_ -= amount;
            balance_ -= amount;
        }
        return {};
    }

    PipeCasino casino_;
    RouletteTestTable table_;
    std::mt19937 random_;
    std::int64_t balance_ = START;
    std::int64_t topUps_ = 0;
    std::int64_t bank_ = 0;
    std::int64_t returns_ = 0;
    std::int64_t stakes_ = 0;
    std::string lastRequest_;
    Coverage coverage_;
};

TEST(RouletteMoneyConservation, RandomRequestsNeverCreateOrLoseMoney)
{
    RouletteConservationRun run;
    run.start();
    for (int step = 0; step < STEPS && !testing::Test::HasFatalFailure(); ++step)
        run.step();
    const Coverage& coverage = run.coverage();
    EXPECT_GT(coverage.spins, 200);
    EXPECT_GT(coverage.wins, 50);
    EXPECT_GT(coverage.refusals, 200);
    EXPECT_GT(coverage.topUps, 5);
}

}  // namespace
}  // namespace kelvary_testing
