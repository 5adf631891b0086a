// A long seeded run of random video poker requests through Kelvary's pipes, valid and invalid,
// in any order, with stacked decks that bring big hands and bank withdrawals that drain the
// balance so that top-ups happen. After every reply the balance must equal the start plus
// top-ups, bank moves and wins, less the stakes; every win must be the pay table's amount for
// the result, the coins and the denomination; a refused request moves no money.
#include "AuditedRun.h"
#include "MessageTypes.h"
#include "VPTestMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 7070;
constexpr unsigned CLIENT_SEED = 4242;
constexpr int STEPS = 2500;
constexpr std::int16_t DENOMINATIONS[] = {5, 25, 100, 500, 2000};

struct Coverage {
    int deals = 0;
    int wins = 0;
};

class VPConservationRun : public AuditedRun<VPTestMachine, VPOutcome> {
public:
    VPConservationRun() : AuditedRun(KELVARY_SEED, CLIENT_SEED) {}

    const Coverage& coverage() const { return coverage_; }

private:
    int pick(int low, int high) { return low + random_.pick(high - low + 1); }

    std::string lastRequest() const override { return lastRequest_; }

    VPOutcome randomRequest() override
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
            return chance(0.3) ? stack() : named("start round", table_.startRound());
        case VPTestMachine::START_ROUND: return deal();
        case VPTestMachine::DEAL: return draw();
        case VPTestMachine::DRAW: return named("end round", table_.endRound());
        default: return start();
        }
    }

    VPOutcome anyRequest()
    {
        const int kind = pick(0, 99);
        if (kind < 20)
            return named("start round", table_.startRound());
        if (kind < 45)
            return deal();
        if (kind < 65)
            return draw();
        if (kind < 80)
            return named("end round", table_.endRound());
        if (kind < 88)
            return stack();
        if (kind < 93)
            return bankWithdrawal();
        if (kind < 97)
            return start();
        return named("end game", table_.endGame());
    }

    VPOutcome named(const char* name, VPOutcome outcome)
    {
        lastRequest_ = name;
        return outcome;
    }

    VPOutcome start()
    {
        const auto variation = static_cast<std::int16_t>(pick(0, 2));
        VPOutcome outcome = named("start", table_.start(variation));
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
        VPOutcome outcome = named("deal", table_.deal(bet, denomination));
        if (outcome.refused())
            return outcome;
        ++coverage_.deals;
        coins_ = bet / denomination;
        denomination_ = denomination;
        EXPECT_TRUE(bet % denomination == 0 && coins_ >= 1 && coins_ <= 5) << "accepted bet " << bet;
        money().stake(bet);
        return outcome;
    }

    VPOutcome draw()
    {
        std::vector<std::int8_t> positions;
        for (std::int8_t position = 0; position < 5; ++position) {
            if (chance(0.4))
                positions.push_back(position);
        }
        std::shuffle(positions.begin(), positions.end(), random_.engine());
        if (chance(0.08))
            positions.push_back(static_cast<std::int8_t>(pick(-2, 6)));
        VPOutcome outcome = named("draw", table_.draw(positions));
        if (outcome.refused() || !outcome.has(VPTestMachine::RESULT))
            return outcome;
        const VPReply& result = outcome.reply(VPTestMachine::RESULT);
        const std::int64_t expected =
            std::int64_t{payRow(variation_, result.d)[static_cast<std::size_t>(coins_ - 1)]} * denomination_;
        EXPECT_EQ(result.a, expected) << "result " << result.d << " at " << coins_ << " coins";
        money().win(result.a);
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
        return named("stack", table_.stackDeck(codes));
    }

    VPOutcome bankWithdrawal()
    {
        lastRequest_ = "bank withdrawal";
        const std::int64_t amount = money().balance() - pick(0, 2000);
        askBank(BankMove::Withdrawal, amount);
        return {};
    }

    std::int16_t variation_ = 0;
    std::int32_t phase_ = -1;
    int coins_ = 1;
    std::int32_t denomination_ = 0;
    std::string lastRequest_;
    Coverage coverage_;
};

TEST(VPMoneyConservation, RandomRequestsNeverCreateOrLoseMoney)
{
    VPConservationRun run;
    run.play(STEPS);
    const Coverage& coverage = run.coverage();
    EXPECT_GT(coverage.deals, 150);
    EXPECT_GT(coverage.wins, 30);
    EXPECT_GT(run.audit().refusals(), 300);
    EXPECT_GT(run.audit().topUps(), 3);
}

}  // namespace
}  // namespace kelvary_testing
