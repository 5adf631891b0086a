// A long seeded run of random requests through Kelvary's pipes, valid and invalid, in any
// order. A model of the money follows every reply: the balance must always equal the start
// plus top-ups, bank moves and wins, less the stakes, never go below zero, and stay exactly as
// it was whenever a request is refused.
#include "MessageTypes.h"
#include "PipeCasino.h"
#include "RDTestTable.h"

#include <gtest/gtest.h>

#include <iostream>
#include <iterator>
#include <random>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 1300;
constexpr unsigned CLIENT_SEED = 1398;
constexpr int STEPS = 5000;
constexpr std::int64_t START = 500000;
constexpr std::int64_t TOP_UP = 500000;

// What the test knows of the money, from its own requests and the replies.
struct MoneyModel {
    std::int64_t balance = START;
    std::int64_t topUps = 0;
    std::int64_t bank = 0;
    std::int64_t wins = 0;
    std::int64_t stakes = 0;

    void stake(std::int64_t amount)
    {
        if (balance < amount) {
            topUps += TOP_UP;
            balance += TOP_UP;
        }
        stakes += amount;
        balance -= amount;
    }
    void win(std::int64_t amount)
    {
        wins += amount;
        balance += amount;
    }
    bool invariantHolds() const { return balance == START + topUps + bank + wins - stakes; }
};

// Counts of what the run went through, so that it cannot pass by never playing.
struct Coverage {
    int deals = 0;
    int raises = 0;
    int threeOfAKind = 0;
    int topUps = 0;
    int refusals = 0;
};

// The step of the round as the replies have shown it.
enum class Phase { NoTable, Ready, Settled, Spread, Decided };

class ConservationRun {
public:
    ConservationRun() : casino_(KELVARY_SEED), table_(casino_), random_(CLIENT_SEED) {}

    void step()
    {
        const std::int64_t before = model_.balance;
        const std::int64_t topUpsBefore = model_.topUps;
        const RDOutcome outcome = randomRequest();
        for (const std::int32_t balance : outcome.balances)
            ASSERT_GE(balance, 0);
        if (outcome.refused()) {
            ++coverage_.refusals;
            EXPECT_TRUE(outcome.balances.empty()) << "a refused request moved money";
            EXPECT_EQ(model_.balance, before);
        }
        ASSERT_TRUE(model_.invariantHolds());
        ASSERT_EQ(table_.balance(), model_.balance) << "after request " << lastRequest_;
        if (model_.topUps > topUpsBefore)
            ++coverage_.topUps;
    }

    const Coverage& coverage() const { return coverage_; }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    RDOutcome randomRequest()
    {
        if (chance(0.08))
            return casinoRequest();
        if (chance(0.15)) {
            static constexpr std::int32_t ANY[] = {RD_START, RD_ROUND, RD_DEAL, RD_RAISE, RD_NO_RAISE,
                                                   RD_END_ROUND, RD_STACK_DECK, RD_END_GAME, 1350};
            return request(ANY[pick(std::size(ANY))]);
        }
        return request(sensibleCode());
    }

    // What a client would send next in the phase the replies have shown.
    std::int32_t sensibleCode()
    {
        switch (phase_) {
        case Phase::NoTable: return RD_START;
        case Phase::Ready: return chance(0.3) ? RD_STACK_DECK : RD_DEAL;
        case Phase::Spread: return chance(0.5) ? RD_RAISE : RD_NO_RAISE;
        default: return RD_END_ROUND;
        }
    }

    std::vector<std::uint8_t> randomStack()
    {
        // Pairs come often, so that three of a kind gets played.
        const int rank = pick(13);
        std::vector<std::uint8_t> codes = {static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(13 + rank)};
        if (chance(0.5))
            codes.push_back(static_cast<std::uint8_t>(26 + rank));
        if (chance(0.1))
            codes.push_back(chance(0.5) ? codes.front() : static_cast<std::uint8_t>(52 + pick(200)));
        return codes;
    }

    RDOutcome request(std::int32_t code)
    {
        lastRequest_ = code;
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
        const RDOutcome outcome = table_.send(code);
        if (!outcome.refused() && code == RD_END_ROUND)
            phase_ = Phase::Ready;
        if (!outcome.refused() && code == RD_END_GAME)
            phase_ = Phase::NoTable;
        return outcome;
    }

    RDOutcome deal()
    {
        static constexpr std::int32_t BETS[] = {500, 1000, 2500, 20000, 499, 20001, 0, -500};
        const std::int32_t bet = chance(0.3) ? 500 + pick(19501) : BETS[pick(std::size(BETS))];
        const RDOutcome outcome = table_.deal(bet);
        if (outcome.refused())
            return outcome;
        const RDReply& reply = outcome.reply();
        model_.stake(bet);
        model_.win(reply.paid);
        EXPECT_TRUE(reply.paid == 0 || reply.paid == bet || reply.paid == 12 * bet) << reply.paid;
        bet_ = bet;
        phase_ = reply.combination <= 11 ? Phase::Spread : Phase::Settled;
        coverage_.threeOfAKind += reply.combination == 12;
        ++coverage_.deals;
        return outcome;
    }

    RDOutcome decide(std::int32_t code)
    {
        const RDOutcome outcome = table_.send(code);
        if (outcome.refused())
            return outcome;
        const std::int32_t stake = code == RD_RAISE ? 2 * bet_ : bet_;
        if (code == RD_RAISE) {
            model_.stake(bet_);
            ++coverage_.raises;
        }
        const std::int32_t paid = outcome.reply().paid;
        model_.win(paid);
        EXPECT_TRUE(paid == 0 || paid == 6 * stake || paid == 5 * stake || paid == 3 * stake || paid == 2 * stake)
            << paid;
        phase_ = Phase::Decided;
        return outcome;
    }

    RDOutcome casinoRequest()
    {
        lastRequest_ = -1;
        switch (pick(5)) {
        case 0: {
            const bool deposit = chance(0.4);
            std::int64_t amount = pick(4) == 0 ? model_.balance - pick(1000) : pick(3) == 0 ? -pick(1000) : pick(600000);
            mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
            request.writeInt(deposit ? mms::BANK_DEPOSIT : mms::BANK_WITHDRAW)
                .writeInt(static_cast<std::int32_t>(amount))
                .writeInt(0)
                .writeInt(0)
                .writeInt(0);
            const RDOutcome outcome = table_.exchange(request);
            if (!outcome.refused()) {
                model_.bank += deposit ? amount : -amount;
                model_.balance += deposit ? amount : -amount;
            }
            return outcome;
        }
        case 1: {
            mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
            limits.writeInt(0).writeInt(0).writeShort(11).writeShort(pick(2)).writeInt(0);
            return table_.exchange(limits);
        }
        case 2: {
            // Bingo's start code: no game runs until Red Dog is started again.
            const RDOutcome outcome = table_.send(100);
            phase_ = Phase::NoTable;
            return outcome;
        }
        case 3: return table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST));
        default: return table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST));
        }
    }

    PipeCasino casino_;
    RDTestTable table_;
    std::mt19937 random_;
    MoneyModel model_;
    Coverage coverage_;
    Phase phase_ = Phase::NoTable;
    std::int32_t bet_ = 0;
    std::int32_t lastRequest_ = 0;
};

TEST(RDMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    ConservationRun run;
    for (int step = 0; step < STEPS && !testing::Test::HasFatalFailure(); ++step)
        run.step();
    const Coverage& seen = run.coverage();
    std::cout << "deals " << seen.deals << ", raises " << seen.raises << ", three of a kind " << seen.threeOfAKind
              << ", top-ups " << seen.topUps << ", refusals " << seen.refusals << "\n";
    EXPECT_GT(seen.deals, 500);
    EXPECT_GT(seen.raises, 100);
    EXPECT_GT(seen.threeOfAKind, 50);
    EXPECT_GT(seen.topUps, 5);
    EXPECT_GT(seen.refusals, 500);
}

}  // namespace
}  // namespace kelvary_testing
