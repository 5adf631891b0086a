// A long seeded run of random Battle Royal requests through Kelvary's pipes, mixed with the
// casino's own: the money must follow stakes, wins and top-ups throughout.
#include "BRTestTable.h"
#include "MoneyConservationRun.h"
#include "TablePolicy.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kelvary_testing {
namespace {

constexpr ConservationSettings SETTINGS{.kelvarySeed = 1400, .clientSeed = 1499, .gameId = 13};
constexpr int STEPS = 5000;

// Counts of what the run went through, so that it cannot pass by never playing.
struct BRCoverage {
    int deals = 0;
    int battles = 0;
    int surrenders = 0;
};

// The step of the round as the replies have shown it.
enum class Phase { NoTable, Ready, Settled, Equal, EqualSettled };

class BRRoundPolicy : public TablePolicy<BRTestTable> {
public:
    using TablePolicy::TablePolicy;

    const BRCoverage& coverage() const { return coverage_; }

    // Code 1450 belongs to no step of the game, so requests the table must refuse turn up among
    // the valid ones.
    std::span<const std::int32_t> anyCodes() const override
    {
        static constexpr std::int32_t ANY[] = {BR_START,    BR_ROUND,      BR_DEAL,     BR_BATTLE, BR_SURRENDER,
                                               BR_END_ROUND, BR_STACK_DECK, BR_END_GAME, 1450};
        return ANY;
    }

    // Picks the request that fits the phase. Stacking a deck leaves the phase at Ready, so a stack
    // may be replaced by another before the deal. Settled and EqualSettled both fall to the
    // default, since ending the round is all that is left to do.
    std::int32_t nextCode() override
    {
        switch (phase_) {
        case Phase::NoTable: return BR_START;
        case Phase::Ready: return random_.chance(0.4) ? BR_STACK_DECK : BR_DEAL;
        case Phase::Equal: return random_.chance(0.6) ? BR_BATTLE : BR_SURRENDER;
        default: return BR_END_ROUND;
        }
    }

    // The phase moves only on an accepted reply. A request sent out of order and refused therefore
    // leaves the model where the table still is.
    BROutcome request(std::int32_t code) override
    {
        switch (code) {
        case BR_START: {
            const BROutcome outcome = table_.start();
            if (!outcome.refused())
                phase_ = Phase::Ready;
            return outcome;
        }
        case BR_STACK_DECK: return table_.stackDeck(randomStack());
        case BR_DEAL: return deal();
        case BR_BATTLE: return battle();
        case BR_SURRENDER: return surrender();
        default: break;
        }
        const BROutcome outcome = table_.send(code);
        if (!outcome.refused() && code == BR_END_ROUND)
            phase_ = Phase::Ready;
        if (!outcome.refused() && code == BR_END_GAME)
            phase_ = Phase::NoTable;
        return outcome;
    }

    // Without a table the next fitting code is BR_START. No money is corrected here, because
    // stakes and wins were already booked when their replies came.
    void leave() override { phase_ = Phase::NoTable; }

private:
    std::vector<std::uint8_t> randomStack()
    {
        // Equal ranks come often, so that battles and surrenders get played.
        const int rank = random_.pick(13);
        // Codes run through 13 ranks per suit, so adding 13 gives the same rank in the next suit:
        // rank 6 yields the codes 6 and 19, two sevens.
        std::vector<std::uint8_t> codes = {static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(13 + rank)};
        // A third card from 26 to 51 cannot repeat either of the first two, which both lie below
        // 26.
        if (random_.chance(0.5))
            codes.push_back(static_cast<std::uint8_t>(26 + random_.pick(26)));
        // About one stack in ten is spoiled on purpose, by repeating its first card or by a code
        // from 52 to 251, which is no card but still fits the byte.
        if (random_.chance(0.1))
            codes.push_back(random_.chance(0.5) ? codes.front() : static_cast<std::uint8_t>(52 + random_.pick(200)));
        return codes;
    }

    BROutcome deal()
    {
        const std::int32_t bet = randomBet();
        const BROutcome outcome = table_.deal(bet);
        if (outcome.refused())
            return outcome;
        const BRReply& reply = outcome.reply();
        // The stake is booked before the win, and only once the deal is accepted. A bet of 1000
        // pays 0 or 2000 at this step, and equal ranks pay nothing yet.
        money_.stake(bet);
        money_.win(reply.paid);
        EXPECT_TRUE(reply.paid == 0 || reply.paid == 2 * bet) << reply.paid;
        bet_ = bet;
        phase_ = reply.result == 0 ? Phase::Equal : Phase::Settled;
        ++coverage_.deals;
        return outcome;
    }

    BROutcome battle()
    {
        const BROutcome outcome = table_.battle();
        if (outcome.refused())
            return outcome;
        const std::int32_t paid = outcome.reply().paid;
        // A battle costs a second stake as large as the first. The request carries no amount, so
        // the bet is the one remembered from the deal. With a bet of 1000, 2000 are staked in all:
        // 3000 back is a net gain of 1000, 5000 a gain of 3000, and 0 a loss of 2000.
        money_.stake(bet_);
        money_.win(paid);
        EXPECT_TRUE(paid == 0 || paid == 3 * bet_ || paid == 5 * bet_) << paid;
        phase_ = Phase::EqualSettled;
        ++coverage_.battles;
        return outcome;
    }

    BROutcome surrender()
    {
        const BROutcome outcome = table_.surrender();
        if (outcome.refused())
            return outcome;
        // Integer division drops the odd unit: a bet of 1001 gives 500 back. Surrendering stakes
        // nothing more, so just the win is booked.
        EXPECT_EQ(outcome.reply().paid, bet_ / 2);
        money_.win(outcome.reply().paid);
        phase_ = Phase::EqualSettled;
        ++coverage_.surrenders;
        return outcome;
    }

    BRCoverage coverage_;
    Phase phase_ = Phase::NoTable;
    std::int32_t bet_ = 0;
};

TEST(BRMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    MoneyConservationRun<BRTestTable, BRRoundPolicy> run(SETTINGS);
    run.play(STEPS);
    const BRCoverage& seen = run.policy().coverage();
    std::cout << "deals " << seen.deals << ", battles " << seen.battles << ", surrenders " << seen.surrenders
              << ", top-ups " << run.audit().topUps() << ", refusals " << run.audit().refusals() << "\n";
    EXPECT_GT(seen.deals, 500);
    EXPECT_GT(seen.battles, 100);
    EXPECT_GT(seen.surrenders, 50);
    EXPECT_GT(run.audit().topUps(), 5);
    EXPECT_GT(run.audit().refusals(), 500);
}

}  // namespace
}  // namespace kelvary_testing
