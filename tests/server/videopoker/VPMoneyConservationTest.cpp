// A long seeded run of random video poker requests through Kelvary's pipes, valid and invalid,
// in any order, with stacked decks that bring big hands and bank withdrawals that drain the
// balance so that top-ups happen. After every reply the balance must equal the start plus
// top-ups, bank moves and wins, less the stakes; every win must be the pay table's amount for
// the result, the coins and the denomination; a refused request moves no money.
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "VPTestMachine.h"

#include <gtest/gtest.h>

#include <random>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 7070;
constexpr unsigned CLIENT_SEED = 4242;
constexpr int STEPS = 2500;
constexpr std::int64_t START = 500000;
constexpr std::int64_t TOP_UP = 500000;
constexpr std::int16_t DENOMINATIONS[] = {5, 25, 100, 500, 2000};

struct Coverage {
    int deals = 0;
    int wins = 0;
    int refusals = 0;
    int topUps = 0;
};

class VPConservationRun {
public:
    VPConservationRun() : casino_(KELVARY_SEED), machine_(casino_), random_(CLIENT_SEED) {}

    void step()
    {
        const std::int64_t before = balance_;
        const VPOutcome outcome = randomRequest();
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

    VPOutcome randomRequest()
    {
        VPOutcome outcome = chance(0.75) ? sensibleRequest() : anyRequest();
        if (!outcome.refused() && !outcome.replies.empty())
            phase_ = outcome.replies.front().code == VPTestMachine::END_GAME ? -1 : outcome.replies.front().code;
        return outcome;
    }

    // What a client would send next in the phase the replies have shown.
    VPOutcome sensibleRequest()
    {
        switch (phase_) {
        case VPTestMachine::START:
        case VPTestMachine::END_ROUND:
            return chance(0.3) ? stack() : named("start round", machine_.startRound());
        case VPTestMachine::START_ROUND: return deal();
        case VPTestMachine::DEAL: return draw();
        case VPTestMachine::DRAW: return named("end round", machine_.endRound());
        default: return start();
        }
    }

    VPOutcome anyRequest()
    {
        const int kind = pick(0, 99);
        if (kind < 20)
            return named("start round", machine_.startRound());
        if (kind < 45)
            return deal();
        if (kind < 65)
            return draw();
        if (kind < 80)
            return named("end round", machine_.endRound());
        if (kind < 88)
            return stack();
        if (kind < 93)
            return bankWithdrawal();
        if (kind < 97)
            return start();
        return named("end game", machine_.endGame());
    }

    VPOutcome named(const char* name, VPOutcome outcome)
    {
        lastRequest_ = name;
        return outcome;
    }

    VPOutcome start()
    {
        const auto variation = static_cast<std::int16_t>(pick(0, 2));
        VPOutcome outcome = named("start", machine_.start(variation));
        if (!outcome.refused())
            variation_ = variation;
        return outcome;
    }

    VPOutcome deal()
    {
        std::int16_t denomination = DENOMINATIONS[pick(0, static_cast<int>(std::size(DENOMINATIONS)) - 1)];
        std::int32_t bet = pick(1, 5) * denomination;
        if (chance(0.15))
            bet += pick(-3, 3) * (chance(0.5) ? denomination : 1);
        if (chance(0.05))
            denomination = static_cast<std::int16_t>(pick(-100, 0));
        VPOutcome outcome = named("deal", machine_.deal(bet, denomination));
        if (outcome.refused())
            return outcome;
        ++coverage_.deals;
        coins_ = bet / denomination;
        denomination_ = denomination;
        EXPECT_TRUE(bet % denomination == 0 && coins_ >= 1 && coins_ <= 5) << "accepted bet " << bet;
        if (balance_ < bet) {
            topUps_ += TOP_UP;
            balance_ += TOP_UP;
            ++coverage_.topUps;
        }
        stakes_ += bet;
        balance_ -= bet;
        return outcome;
    }

    VPOutcome draw()
    {
        std::vector<std::int8_t> positions;
        for (std::int8_t position = 0; position < 5; ++position) {
            if (chance(0.4))
                positions.push_back(position);
        }
        std::shuffle(positions.begin(), positions.end(), random_);
        if (chance(0.08))
            positions.push_back(static_cast<std::int8_t>(pick(-2, 6)));
        VPOutcome outcome = named("draw", machine_.draw(positions));
        if (outcome.refused() || !outcome.has(VPTestMachine::RESULT))
            return outcome;
        const VPReply& result = outcome.reply(VPTestMachine::RESULT);
        const std::int64_t expected =
            std::int64_t{payRow(variation_, result.d)[static_cast<std::size_t>(coins_ - 1)]} * denomination_;
        EXPECT_EQ(result.a, expected) << "result " << result.d << " at " << coins_ << " coins";
        wins_ += result.a;
        balance_ += result.a;
        if (result.a > 0)
            ++coverage_.wins;
        return outcome;
    }

    // Often a hand that pays well, so that big wins get booked.
    VPOutcome stack()
    {
        static const std::vector<std::uint8_t> GOOD_HANDS[] = {
            {9, 10, 11, 12, 0},            // royal flush of hearts
            {1, 14, 27, 40, 4},            // four deuces
            {52, 25, 12, 38, 51},          // joker and four kings
            {0, 13, 3, 16, 29},            // aces and fours
        };
        std::vector<std::uint8_t> codes = GOOD_HANDS[pick(0, 3)];
        if (chance(0.1))
            codes.push_back(static_cast<std::uint8_t>(pick(0, 255)));
        return named("stack", machine_.stackDeck(codes));
    }

    VPOutcome bankWithdrawal()
    {
        lastRequest_ = "bank withdrawal";
        const std::int64_t amount = balance_ - pick(0, 2000);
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
    VPTestMachine machine_;
    std::mt19937 random_;
    std::int16_t variation_ = 0;
    std::int32_t phase_ = -1;
    int coins_ = 1;
    std::int32_t denomination_ = 0;
    std::int64_t balance_ = START;
    std::int64_t topUps_ = 0;
    std::int64_t bank_ = 0;
    std::int64_t wins_ = 0;
    std::int64_t stakes_ = 0;
    std::string lastRequest_;
    Coverage coverage_;
};

TEST(VPMoneyConservation, RandomRequestsNeverCreateOrLoseMoney)
{
    VPConservationRun run;
    for (int step = 0; step < STEPS && !testing::Test::HasFatalFailure(); ++step)
        run.step();
    const Coverage& coverage = run.coverage();
    EXPECT_GT(coverage.deals, 150);
    EXPECT_GT(coverage.wins, 30);
    EXPECT_GT(coverage.refusals, 300);
    EXPECT_GT(coverage.topUps, 3);
}

}  // namespace
}  // namespace kelvary_testing
