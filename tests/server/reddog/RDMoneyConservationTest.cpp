// A long seeded run of random Red Dog requests through Kelvary's pipes, mixed with the casino's
// own: the money must follow stakes, wins and top-ups throughout.
#include "MoneyConservationRun.h"
#include "RDTestTable.h"
#include "TablePolicy.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kelvary_testing {
namespace {

constexpr ConservationSettings SETTINGS{.kelvarySeed = 1300, .clientSeed = 1398, .gameId = 11};
constexpr int STEPS = 5000;

// Counts of what the run went through, so that it cannot pass by never playing.
struct RDCoverage {
    int deals = 0;
    int raises = 0;
    int threeOfAKind = 0;
};

// The step of the round as the replies have shown it.
enum class Phase { NoTable, Ready, Settled, Spread, Decided };

// Plays the client's side and keeps its own record of the round. The phase moves only on accepted
// replies, so a refused request leaves both it and the recorded money as they were. Stakes and
// payments are reported to money_ as they happen, which gives the run a figure to hold the balance
// against.
class RDRoundPolicy : public TablePolicy<RDTestTable> {
public:
    using TablePolicy::TablePolicy;

    const RDCoverage& coverage() const { return coverage_; }

    std::span<const std::int32_t> anyCodes() const override
    {
        // Static, because the returned span only points at the array and must stay valid after the
        // call. 1350 is not among the codes that request handles by name.
        static constexpr std::int32_t ANY[] = {RD_START,     RD_ROUND,      RD_DEAL,     RD_RAISE, RD_NO_RAISE,
                                               RD_END_ROUND, RD_STACK_DECK, RD_END_GAME, 1350};
        return ANY;
    }

    std::int32_t nextCode() override
    {
        switch (phase_) {
        case Phase::NoTable: return RD_START;
        case Phase::Ready: return random_.chance(0.3) ? RD_STACK_DECK : RD_DEAL;
        case Phase::Spread: return random_.chance(0.5) ? RD_RAISE : RD_NO_RAISE;
        // Settled and Decided both have only the end of the round left.
        default: return RD_END_ROUND;
        }
    }

    RDOutcome request(std::int32_t code) override
    {
        switch (code) {
        case RD_START: {
            const RDOutcome outcome = table_.start();
            if (!outcome.refused())
                phase_ = Phase::Ready;
            return outcome;
        }
        case RD_STACK_DECK: return table_.stackDeck(randomStack());
        case RD_DEAL: return deal();
        case RD_RAISE:
        case RD_NO_RAISE: return decide(code);
        default: break;
        }
        // Every other code is sent bare. Ending the round or the game moves the phase; for the
        // rest, an accepted reply changes nothing here.
        const RDOutcome outcome = table_.send(code);
        if (!outcome.refused() && code == RD_END_ROUND)
            phase_ = Phase::Ready;
        if (!outcome.refused() && code == RD_END_GAME)
            phase_ = Phase::NoTable;
        return outcome;
    }

    void leave() override { phase_ = Phase::NoTable; }

private:
    std::vector<std::uint8_t> randomStack()
    {
        // Pairs come often, so that three of a kind gets played.
        const int rank = random_.pick(13);
        // The same rank in two suits: rank 5 gives codes 5 and 18, and half the time 31 as the
        // third.
        std::vector<std::uint8_t> codes = {static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(13 + rank)};
        if (random_.chance(0.5))
            codes.push_back(static_cast<std::uint8_t>(26 + rank));
        // About one stack in ten is spoiled on purpose, by repeating its first code or by adding a
        // number from 52 up, past the natural cards.
        if (random_.chance(0.1))
            codes.push_back(random_.chance(0.5) ? codes.front() : static_cast<std::uint8_t>(52 + random_.pick(200)));
        return codes;
    }

    RDOutcome deal()
    {
        const std::int32_t bet = randomBet();
        const RDOutcome outcome = table_.deal(bet);
        if (outcome.refused())
            return outcome;
        const RDReply& reply = outcome.reply();
        // The whole bet is recorded as staked and paid as the gross return. A bet of 100 that is
        // paid 100 leaves the balance unchanged, and three of a kind paid 1200 gains 1100.
        money_.stake(bet);
        money_.win(reply.paid);
        EXPECT_TRUE(reply.paid == 0 || reply.paid == bet || reply.paid == 12 * bet) << reply.paid;
        bet_ = bet;
        // A combination up to 11 waits for the raise decision; anything above it is already
        // settled by the deal.
        phase_ = reply.combination <= 11 ? Phase::Spread : Phase::Settled;
        coverage_.threeOfAKind += reply.combination == 12;
        ++coverage_.deals;
        return outcome;
    }

    // Raise and no raise differ only in the stake: with a bet of 100, a raise adds another 100 and
    // the payment is measured against 200, so the sixfold payment is 1200 instead of 600.
    RDOutcome decide(std::int32_t code)
    {
        const RDOutcome outcome = table_.send(code);
        if (outcome.refused())
            return outcome;
        const std::int32_t stake = code == RD_RAISE ? 2 * bet_ : bet_;
        if (code == RD_RAISE) {
            // Only the added bet is recorded, since the first was recorded at the deal.
            money_.stake(bet_);
            ++coverage_.raises;
        }
        const std::int32_t paid = outcome.reply().paid;
        money_.win(paid);
        EXPECT_TRUE(paid == 0 || paid == 6 * stake || paid == 5 * stake || paid == 3 * stake || paid == 2 * stake)
            << paid;
        phase_ = Phase::Decided;
        return outcome;
    }

    RDCoverage coverage_;
    Phase phase_ = Phase::NoTable;
    // The bet of the last accepted deal, which decide needs because the raise request carries no
    // amount.
    std::int32_t bet_ = 0;
};

TEST(RDMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    MoneyConservationRun<RDTestTable, RDRoundPolicy> run(SETTINGS);
    run.play(STEPS);
    const RDCoverage& seen = run.policy().coverage();
    std::cout << "deals " << seen.deals << ", raises " << seen.raises << ", three of a kind " << seen.threeOfAKind
              << ", top-ups " << run.audit().topUps() << ", refusals " << run.audit().refusals() << "\n";
    // These are floors, not exact counts. They make sure that play, raises, three of a kind,
    // top-ups and refusals all came up often enough for the balance check to mean something.
    EXPECT_GT(seen.deals, 500);
    EXPECT_GT(seen.raises, 100);
    EXPECT_GT(seen.threeOfAKind, 50);
    EXPECT_GT(run.audit().topUps(), 5);
    EXPECT_GT(run.audit().refusals(), 500);
}

}  // namespace
}  // namespace kelvary_testing
