// A long seeded run of random requests through Kelvary's pipes, valid and invalid, in any
// order. A model of the money follows every reply: the balance must always equal the start
// plus top-ups, bank moves and wins, less the stakes, never go below zero, and stay exactly as
// it was whenever a request is refused.
#include "AuditedRun.h"
#include "BacTestTable.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace kelvary_testing {
namespace {

// Both seeds are fixed, so a failing run can be repeated.
constexpr std::uint64_t KELVARY_SEED = 9901;
constexpr unsigned CLIENT_SEED = 7717;
constexpr int STEPS = 6000;

struct Coverage {
    int coups = 0;
    int tiesPaid = 0;
    int bankerWins = 0;
};

// Chooses the requests and books the money of each coup. phase_ is this class's own idea of the
// table's step. It only steers the choice of requests, so a request sent at the wrong step is part
// of the run and not an error.
class ConservationRun : public AuditedRun<BacTestTable, BacOutcome> {
public:
    ConservationRun() : AuditedRun(KELVARY_SEED, CLIENT_SEED) {}

    const Coverage& coverage() const { return coverage_; }

private:
    std::string lastRequest() const override { return std::to_string(lastRequest_); }

    BacOutcome randomRequest() override
    {
        // 8 % of the requests concern the casino, a quarter of the other 92 % (23 %) ignore the
        // table's step, and the remaining 69 % fit it.
        if (chance(0.08))
            return casinoRequest();
        if (chance(0.25))
            return anyRequest();
        // What a client would send next.
        switch (phase_) {
        case Phase::DEALT: return send(BacTestTable::END_ROUND);
        case Phase::CLOSED: return chance(0.15) ? stackDeck() : deal();
        default: return start();
        }
    }

    BacOutcome anyRequest()
    {
        // Cases 5 to 7 fall to the default, so a deal comes up three times in eight, often while a
        // coup is still open.
        switch (pick(8)) {
        case 0: return start();
        case 1: return send(BacTestTable::END_GAME);
        // Codes from 1100 to 1199, whether the table knows them or not.
        case 2: return send(1100 + pick(100));
        case 3: return stackDeck();
        case 4: return send(BacTestTable::END_ROUND);
        default: return deal();
        }
    }

    BacOutcome start()
    {
        lastRequest_ = BacTestTable::START;
        const BacOutcome outcome = table_.start(static_cast<std::int16_t>(pick(2)));
        follow(BacTestTable::START);
        return outcome;
    }

    BacOutcome send(std::int32_t code)
    {
        lastRequest_ = code;
        const BacOutcome outcome = table_.send(code);
        // A refused request must not move the phase, just as it must not move the money.
        if (!outcome.refused())
            follow(code);
        return outcome;
    }

    // The table's step as the accepted requests have moved it.
    void follow(std::int32_t code)
    {
        if (code == BacTestTable::START || code == BacTestTable::END_ROUND)
            phase_ = Phase::CLOSED;
        else if (code == BacTestTable::END_GAME)
            phase_ = Phase::ENDED;
    }

    std::int32_t randomStake()
    {
        // Zero is listed twice to leave more spots empty. The negative and very large stakes are
        // there to provoke refusals and top-ups.
        static constexpr std::int32_t STAKES[] = {0, 0, 500, 1000, 2500, 20000, 100000, -1, -1000, 999999, 2000000};
        return chance(0.3) ? pick(30001) : STAKES[pick(std::size(STAKES))];
    }

    BacOutcome deal()
    {
        lastRequest_ = BacTestTable::DEAL;
        std::array<std::int32_t, 3> stakes{randomStake(), randomStake(), randomStake()};
        const BacOutcome outcome = table_.deal(stakes[0], stakes[1], stakes[2]);
        // A deal that was not carried out takes no stake, so the model of the money stays
        // untouched.
        if (!outcome.dealt())
            return outcome;
        phase_ = Phase::DEALT;
        // With both hands staked the tie stake is dropped. Stakes of 1000, 1000 and 500 take 2000,
        // not 2500. This has to come before the sum, and it also sets the tie's best case below to
        // 0.
        if (stakes[0] > 0 && stakes[1] > 0)
            stakes[2] = 0;
        const std::int64_t taken = std::int64_t{stakes[0]} + stakes[1] + stakes[2];
        money().stake(taken);
        for (std::size_t spot = 0; spot < 3; ++spot) {
            // Nothing is paid on a spot without a stake, and no spot pays more than its best case.
            const std::int64_t bestCase = stakes[spot] * std::int64_t{spot == 2 ? 9 : 2};
            // A hand staked with 1000 may pay at most 2000, a tie staked with 500 at most 4500.
            EXPECT_LE(outcome.paid[spot], bestCase);
            money().win(outcome.paid[spot]);
        }
        ++coverage_.coups;
        coverage_.tiesPaid += outcome.paid[2] > 0;
        // A tie gives the banker stake back and no more, so only a payment above the stake counts
        // as a win.
        coverage_.bankerWins += outcome.paid[1] > stakes[1];
        return outcome;
    }

    BacOutcome stackDeck()
    {
        lastRequest_ = BacTestTable::STACK_DECK;
        // From no codes at all up to eight, which is more than the six cards a coup can use.
        std::vector<std::uint8_t> codes(pick(9));
        // About 3 % of the codes lie between 52 and 255, outside the deck. With eight codes,
        // roughly one stack in five holds at least one.
        for (std::uint8_t& code : codes)
            code = static_cast<std::uint8_t>(chance(0.97) ? pick(52) : 52 + pick(204));
        return table_.stackDeck(codes);
    }

    BacOutcome casinoRequest()
    {
        // These requests carry no table code, so -1 stands in the report.
        lastRequest_ = -1;
        switch (pick(5)) {
        case 0: {
            const bool deposit = chance(0.5);
            // One time in five the amount is the exact balance, so that a withdrawal can empty it.
            // Otherwise a third are zero or negative and the rest run up to 599999.
            std::int64_t amount = pick(5) == 0 ? money().balance() : pick(3) == 0 ? -pick(1000) : pick(600000);
            // One amount in ten is close to the 32-bit limit of 2147483647, to try sums that might
            // overflow.
            if (pick(10) == 0)
                amount = 2000000000;
            askBank(deposit ? BankMove::Deposit : BankMove::Withdrawal, amount);
            // An outcome without replies does not count as refused.
            return {};
        }
        case 1: {
            mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
            // The fourth value is the variation, 0 or 1. Only 0 gets an answer, so silence is
            // exercised too.
            limits.writeInt(0).writeInt(0).writeShort(9).writeShort(pick(2)).writeShort(0).writeShort(0);
            return table_.exchange(limits);
        }
        case 2: return table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST));
        case 3: return table_.exchange(mms::MMSOutgoingMessage(7 + pick(2), mms::STATUS_REQUEST));
        default: return table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST));
        }
    }

    Coverage coverage_;
    std::int32_t lastRequest_ = 0;
    // Starts as ENDED, so the first request that fits the step is a start.
    enum class Phase { ENDED, CLOSED, DEALT } phase_ = Phase::ENDED;
};

TEST(BacMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    ConservationRun run;
    run.play(STEPS);
    const Coverage& seen = run.coverage();
    std::cout << "coups " << seen.coups << ", ties paid " << seen.tiesPaid << ", banker wins " << seen.bankerWins
              << ", top-ups " << run.audit().topUps() << ", refusals " << run.audit().refusals() << "\n";
    // These floors keep the test from passing on a run that hardly dealt, won or was refused
    // anything.
    EXPECT_GT(seen.coups, 1000);
    EXPECT_GT(seen.tiesPaid, 15);
    EXPECT_GT(seen.bankerWins, 300);
    EXPECT_GT(run.audit().topUps(), 3);
    EXPECT_GT(run.audit().refusals(), 300);
}

}  // namespace
}  // namespace kelvary_testing
