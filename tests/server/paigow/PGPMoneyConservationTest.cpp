// A long seeded run of random Pai Gow requests through Kelvary's pipes, mixed with the casino's
// own: the money must follow stakes, wins and top-ups throughout.
#include "MoneyConservationRun.h"
#include "PGPTestTable.h"
#include "TablePolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace kelvary_testing {
namespace {

// Fixed seeds for both sides make a failing run repeatable.
constexpr ConservationSettings SETTINGS{.kelvarySeed = 1200, .clientSeed = 1298, .gameId = 10};
constexpr int STEPS = 5000;
// Lies outside the codes 0 to 51 that randomStack draws for ordinary cards, so it needs a draw of
// its own.
constexpr std::uint8_t JOKER = 0x40;

// Counts of what the run went through, so that it cannot pass by never playing.
struct PGPCoverage {
    int deals = 0;
    int bothWon = 0;
    int pushes = 0;
    int refusedSplits = 0;
};

// The step of the round as the replies have shown it.
enum class Phase { NoTable, Ready, Dealt, Split };

// Follows the round through phase_, which moves only on accepted requests. Since the run may send
// any code at any step, a refusal must leave phase, bet and cards as they were, or the model would
// part from the table.
class PGPRoundPolicy : public TablePolicy<PGPTestTable> {
public:
    using TablePolicy::TablePolicy;

    const PGPCoverage& coverage() const { return coverage_; }

    std::span<const std::int32_t> anyCodes() const override
    {
        // The last code is the one the game does not know.
        static constexpr std::int32_t ANY[] = {PGP_START,      PGP_ROUND,    PGP_SPLIT, PGP_END_ROUND,
                                               PGP_STACK_DECK, PGP_END_GAME, 1250};
        return ANY;
    }

    std::int32_t nextCode() override
    {
        switch (phase_) {
        case Phase::NoTable: return PGP_START;
        // Stacking leaves the phase at Ready, so several stacks may be sent before a deal.
        case Phase::Ready: return random_.chance(0.2) ? PGP_STACK_DECK : PGP_ROUND;
        case Phase::Dealt: return PGP_SPLIT;
        default: return PGP_END_ROUND;
        }
    }

    PGPOutcome request(std::int32_t code) override
    {
        switch (code) {
        case PGP_START: {
            const PGPOutcome outcome = table_.start();
            if (!outcome.refused())
                phase_ = Phase::Ready;
            return outcome;
        }
        case PGP_STACK_DECK: return table_.stackDeck(randomStack());
        case PGP_ROUND: return deal();
        case PGP_SPLIT: return split();
        default: break;
        }
        // The codes left carry no data of their own: ending the round, ending the game, and the
        // unknown one.
        const PGPOutcome outcome = table_.send(code);
        if (!outcome.refused() && code == PGP_END_ROUND)
            phase_ = Phase::Ready;
        if (!outcome.refused() && code == PGP_END_GAME)
            phase_ = Phase::NoTable;
        return outcome;
    }

    // The bet and cards stay until the next accepted deal replaces them; the phase alone makes the
    // client start again.
    void leave() override { phase_ = Phase::NoTable; }

private:
    std::vector<std::uint8_t> randomStack()
    {
        // 0 to 14 codes: from an empty stack up to seven cards each for player and dealer.
        std::vector<std::uint8_t> codes(static_cast<std::size_t>(random_.pick(15)));
        // One code in twenty is the joker. Of the others, one in fifty may be any byte and the
        // rest are 0 to 51. Nothing prevents repeats, so some stacks hold the same card twice.
        for (std::uint8_t& code : codes)
            code = random_.chance(0.05) ? JOKER
                                        : static_cast<std::uint8_t>(random_.pick(random_.chance(0.02) ? 256 : 52));
        return codes;
    }

    // The player's own cards in a random order (often refused), now and then something else.
    std::vector<std::uint8_t> randomSplit()
    {
        // A copy, because cards_ must survive a refused split for the next try. Before the first
        // deal it is empty, hence the checks below.
        std::vector<std::uint8_t> split = cards_;
        std::shuffle(split.begin(), split.end(), random_.engine());
        if (random_.chance(0.1) && !split.empty())
            split.pop_back();
        if (random_.chance(0.1) && !split.empty())
            split.back() = static_cast<std::uint8_t>(random_.pick(256));
        return split;
    }

    PGPOutcome deal()
    {
        const std::int32_t bet = randomBet();
        const PGPOutcome outcome = table_.deal(bet);
        if (outcome.refused())
            return outcome;
        // The stake is recorded only after the refusal check, since randomBet also gives bets
        // outside the limits, such as 499 or 20001.
        money_.stake(bet);
        bet_ = bet;
        cards_ = outcome.reply().cards;
        phase_ = Phase::Dealt;
        ++coverage_.deals;
        return outcome;
    }

    PGPOutcome split()
    {
        const PGPOutcome outcome = table_.split(randomSplit());
        if (outcome.refused()) {
            // Adds 1 only when a split was due; refusals of splits sent out of turn would
            // otherwise fill the count without any play.
            coverage_.refusedSplits += phase_ == Phase::Dealt;
            return outcome;
        }
        const std::int32_t net = outcome.reply().net;
        // A win pays 95 percent, rounded down to a whole cent: a bet of 505 gives 47975 / 100 =
        // 479.
        EXPECT_TRUE(net == -bet_ || net == 0 || net == bet_ * 95 / 100) << net;
        // The stake already left the balance at the deal, so it comes back with the win. For a bet
        // of 1000 a win returns 1950 and a push 1000; a loss, with net -1000, returns nothing.
        if (net >= 0)
            money_.win(std::int64_t{bet_} + net);
        coverage_.bothWon += net > 0;
        coverage_.pushes += net == 0;
        phase_ = Phase::Split;
        return outcome;
    }

    PGPCoverage coverage_;
    Phase phase_ = Phase::NoTable;
    // Kept from the deal to the split, whose reply gives only the net result.
    std::int32_t bet_ = 0;
    std::vector<std::uint8_t> cards_;
};

TEST(PGPMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    MoneyConservationRun<PGPTestTable, PGPRoundPolicy> run(SETTINGS);
    run.play(STEPS);
    const PGPCoverage& seen = run.policy().coverage();
    std::cout << "deals " << seen.deals << ", both hands won " << seen.bothWon << ", pushes " << seen.pushes
              << ", refused splits " << seen.refusedSplits << ", top-ups " << run.audit().topUps() << ", refusals "
              << run.audit().refusals() << "\n";
    // The floors sit well below the 5000 steps played, but a run stuck in refusals or without a
    // table would miss them.
    EXPECT_GT(seen.deals, 500);
    EXPECT_GT(seen.bothWon, 50);
    EXPECT_GT(seen.pushes, 100);
    EXPECT_GT(seen.refusedSplits, 200);
    EXPECT_GT(run.audit().topUps(), 5);
    EXPECT_GT(run.audit().refusals(), 500);
}

}  // namespace
}  // namespace kelvary_testing
