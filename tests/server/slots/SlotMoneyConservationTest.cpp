// A long seeded run of random slot requests through Kelvary's pipes, valid and invalid, in any
// order, with stacked stops that bring top rows and jackpots and bank withdrawals that drain the
// balance so that top-ups happen. After every reply the balance must equal the start plus
// top-ups, bank moves and wins, less the stakes; a refused request moves no money.
#include "AuditedRun.h"
#include "MessageTypes.h"
#include "SlotTestMachine.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 1098;
constexpr unsigned CLIENT_SEED = 3131;
constexpr int STEPS = 2500;
constexpr std::int16_t DENOMINATIONS[] = {1, 5, 25, 100, 500};

struct Coverage {
    int spins = 0;
    int wins = 0;
    int topRowsAtThreeCoins = 0;
};

class SlotConservationRun : public AuditedRun<SlotTestMachine, SlotOutcome> {
public:
    SlotConservationRun() : AuditedRun(KELVARY_SEED, CLIENT_SEED) {}

    const Coverage& coverage() const { return coverage_; }

private:
    int pick(int low, int high) { return low + random_.pick(high - low + 1); }

    std::string lastRequest() const override { return lastRequest_; }

    SlotOutcome randomRequest() override
    {
        const int kind = pick(0, 99);
        if (kind < 40)
            return spin();
        if (kind < 70)
            return named("end round", table_.endRound());
        if (kind < 82)
            return stack();
        if (kind < 86)
            return named("jackpot", table_.jackpotRequest(DENOMINATIONS[pick(0, 4)]));
        if (kind < 92)
            return bankWithdrawal();
        if (kind < 98)
            return named("start", table_.start(static_cast<std::int16_t>(pick(-1, 4))));
        return named("end game", table_.endGame());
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
        const SlotOutcome outcome = named("spin", table_.spin(coins, denomination));
        if (!outcome.spun())
            return outcome;
        ++coverage_.spins;
        EXPECT_TRUE(coins >= 1 && coins <= 3 && denomination > 0);
        const std::int64_t stake = std::int64_t{coins} * denomination;
        money().stake(stake);
        money().win(outcome.paid);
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
        return named("stack", table_.stackStops(stops));
    }

    SlotOutcome bankWithdrawal()
    {
        lastRequest_ = "bank withdrawal";
        const std::int64_t amount = money().balance() - pick(0, 300);
        askBank(BankMove::Withdrawal, amount);
        return {};
    }

    std::string lastRequest_;
    Coverage coverage_;
};

TEST(SlotMoneyConservation, RandomRequestsNeverCreateOrLoseMoney)
{
    SlotConservationRun run;
    run.play(STEPS);
    const Coverage& coverage = run.coverage();
    EXPECT_GT(coverage.spins, 200);
    EXPECT_GT(coverage.wins, 50);
    EXPECT_GT(coverage.topRowsAtThreeCoins, 2);
    EXPECT_GT(run.audit().refusals(), 200);
    EXPECT_GT(run.audit().topUps(), 5);
}

}  // namespace
}  // namespace kelvary_testing
