// A long seeded run of random slot requests through Kelvary's pipes, valid and invalid, in any
// order, with stacked stops that bring top rows and jackpots and bank withdrawals that drain the
// balance so that top-ups happen. After every reply the balance must equal the start plus
// top-ups, bank moves and wins, less the stakes; a refused request moves no money.
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "SlotTestMachine.h"

#include <gtest/gtest.h>

#include <random>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 1098;
constexpr unsigned CLIENT_SEED = 3131;
constexpr int STEPS = 2500;
constexpr std::int64_t START = 500000;
constexpr std::int64_t TOP_UP = 500000;
constexpr std::int16_t DENOMINATIONS[] = {1, 5, 25, 100, 500};

struct Coverage {
    int spins = 0;
    int wins = 0;
    int topRowsAtThreeCoins = 0;
    int refusals = 0;
    int topUps = 0;
};

class SlotConservationRun {
public:
    SlotConservationRun() : casino_(KELVARY_SEED), machine_(casino_), random_(CLIENT_SEED) {}

    void step()
    {
        const std::int64_t before = balance_;
        const SlotOutcome outcome = randomRequest();
        for (const std::int32_t reported : outcome.balances)
            ASSERT_GE(reported, 0);
        if (outcome.refused()) {
            ++coverage_.refusals;
            EXPECT_TRUE(outcome.balances.empty()) << "a refused request moved money";
            EXPECT_EQ(balance_, before);
        }
        ASSERT_EQ(balance_, START + topUps_ + bank_ + wins_ - stakes_);
        ASSERT_EQ(machine_.balance(), balance_) << "after request " << lastRequest_;
    }

    const Coverage& coverage() const { return coverage_; }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    SlotOutcome randomRequest()
    {
        const int kind = pick(0, 99);
        if (kind < 40)
            return spin();
        if (kind < 70)
            return named("end round", machine_.endRound());
        if (kind < 82)
            return stack();
        if (kind < 86)
            return named("jackpot", machine_.jackpotRequest(DENOMINATIONS[pick(0, 4)]));
        if (kind < 92)
            return bankWithdrawal();
        if (kind < 98)
            return named("start", machine_.start(static_cast<std::int16_t>(pick(-1, 4))));
        return named("end game", machine_.endGame());
    }

    SlotOutcome named(const char* name, SlotOutcome outcome)
    {
        lastRequest_ = name;
        return outcome;
    }

    SlotOutcome spin()
    {
        auto coins = static_cast<std::int16_t>(pick(1, 3));
        auto denomination = DENOMINATIONS[pick(0, 4)];
        if (chance(0.05))
            coins = static_cast<std::int16_t>(pick(-1, 5));
        if (chance(0.05))
            denomination = static_cast<std::int16_t>(pick(-50, 0));
        const SlotOutcome outcome = named("spin", machine_.spin(coins, denomination));
        if (!outcome.spun())
            return outcome;
        ++coverage_.spins;
        EXPECT_TRUE(coins >= 1 && coins <= 3 && denomination > 0);
        const std::int64_t stake = std::int64_t{coins} * denomination;
        if (balance_ < stake) {
            topUps_ += TOP_UP;
            balance_ += TOP_UP;
            ++coverage_.topUps;
        }
        stakes_ += stake;
        wins_ += outcome.paid;
        balance_ += outcome.paid - stake;
        if (outcome.paid > 0)
            ++coverage_.wins;
        if (outcome.row == 0 && coins == 3)
            ++coverage_.topRowsAtThreeCoins;
        return outcome;
    }

    // Often the top row, so that top wins and jackpots get booked.
    SlotOutcome stack()
    {
        std::vector<std::int8_t> stops(3, 1);
        if (chance(0.4)) {
            for (std::int8_t& stop : stops)
                stop = static_cast<std::int8_t>(pick(-2, 11));
        }
        return named("stack", machine_.stackStops(stops));
    }

    SlotOutcome bankWithdrawal()
    {
        lastRequest_ = "bank withdrawal";
        const std::int64_t amount = balance_ - pick(0, 300);
        mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
        request.writeInt(mms::BANK_WITHDRAW).writeInt(static_cast<std::int32_t>(amount)).writeInt(0).writeInt(0).writeInt(0);
        const auto replies = casino_.exchange(request);
        if (!replies.empty() && replies[0].getStatus() == mms::STATUS_ACK) {
            bank_ -= amount;
            balance_ -= amount;
        }
        return {};
    }

    PipeCasino casino_;
    SlotTestMachine machine_;
    std::mt19937 random_;
    std::int64_t balance_ = START;
    std::int64_t topUps_ = 0;
    std::int64_t bank_ = 0;
    std::int64_t wins_ = 0;
    std::int64_t stakes_ = 0;
    std::string lastRequest_;
    Coverage coverage_;
};

TEST(SlotMoneyConservation, RandomRequestsNeverCreateOrLoseMoney)
{
    SlotConservationRun run;
    for (int step = 0; step < STEPS && !testing::Test::HasFatalFailure(); ++step)
        run.step();
    const Coverage& coverage = run.coverage();
    EXPECT_GT(coverage.spins, 200);
    EXPECT_GT(coverage.wins, 50);
    EXPECT_GT(coverage.topRowsAtThreeCoins, 2);
    EXPECT_GT(coverage.refusals, 200);
    EXPECT_GT(coverage.topUps, 5);
}

}  // namespace
}  // namespace kelvary_testing
