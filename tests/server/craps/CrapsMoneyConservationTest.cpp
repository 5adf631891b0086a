// A long seeded run of random craps requests through Kelvary's pipes, valid and invalid, in
// any order. The test keeps its own copy of the layout from the replies, and a model of the
// money follows every reply: the balance must always equal the start plus top-ups, bank moves,
// wins and returned stakes, less the stakes, never go below zero, and stay exactly as it was
// whenever a request is refused.
#include "AuditedRun.h"
#include "CrapsTestTable.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 3636;
constexpr unsigned CLIENT_SEED = 6363;
constexpr int STEPS = 12000;
constexpr std::int16_t ODDS = 4;
constexpr std::int32_t NO_STEP = -1;

// A bet on the layout as the replies have shown it.
struct ModelBet {
    std::int16_t type;
    std::int32_t amount;
    std::int32_t odds = 0;
    bool hasPoint = false;

    bool isLine() const { return type >= 0 && type <= 3; }
    // Pass and come bets with their point: their flat stake is not returned when the round ends.
    bool isContract() const { return (type == 0 || type == 2) && hasPoint; }
};

struct Coverage {
    int rolls = 0;
    int decided = 0;
    int oddsPlaced = 0;
    int changes = 0;
    int returnedOnEnd = 0;
};

class ConservationRun : public AuditedRun<CrapsTestTable, CrapsOutcome> {
public:
    ConservationRun() : AuditedRun(KELVARY_SEED, CLIENT_SEED)
    {
        // Every later request reaches the game, rolls included.
        send(CrapsTestTable::START);
    }

    const Coverage& coverage() const { return coverage_; }

private:
    template <class T, std::size_t N>
    T any(const T (&values)[N])
    {
        return values[pick(static_cast<int>(N))];
    }

    std::string lastRequest() const override { return std::to_string(lastRequest_); }

    CrapsOutcome randomRequest() override
    {
        if (chance(0.04))
            return bankRequest();
        if (chance(0.2))
            return anyRequest();
        // What a client would send next.
        if (step_ == NO_STEP)
            return send(CrapsTestTable::START);
        if (step_ == CrapsTestTable::START || step_ == CrapsTestTable::END_ROUND)
            return send(CrapsTestTable::ROUND);
        if (layout_.empty() && rolledOut_)
            return send(CrapsTestTable::END_ROUND);
        const int kind = pick(100);
        if (kind < 40)
            return place();
        if (kind < 55)
            return odds();
        if (kind < 70)
            return change();
        return roll();
    }

    CrapsOutcome anyRequest()
    {
        switch (pick(9)) {
        case 0: return place();
        case 1: return odds();
        case 2: return change();
        case 3: return roll();
        case 4: return send(CrapsTestTable::ROUND);
        case 5: return send(CrapsTestTable::END_ROUND);
        case 6: return send(chance(0.5) ? 307 : CrapsTestTable::END_GAME);
        case 7: return send(CrapsTestTable::START);
        default: return send(308 + pick(90));  // no craps request has these codes
        }
    }

    // The id of a bet on the layout, now and then one that is not there.
    std::int32_t someId()
    {
        if (layout_.empty() || chance(0.1))
            return pick(60) - 5;
        auto bet = layout_.begin();
        std::advance(bet, pick(static_cast<int>(layout_.size())));
        return bet->first;
    }

    // Mostly a line bet that takes odds, when there is one.
    std::int32_t someLineBetId()
    {
        std::vector<std::int32_t> takingOdds;
        for (const auto& [id, bet] : layout_) {
            if (bet.isLine() && bet.hasPoint)
                takingOdds.push_back(id);
        }
        if (takingOdds.empty() || chance(0.2))
            return someId();
        return takingOdds[static_cast<std::size_t>(pick(static_cast<int>(takingOdds.size())))];
    }

    std::int32_t someAmount()
    {
        static constexpr std::int32_t AMOUNTS[] = {100, 400, 500, 1000, 2500, 20000, 99, 499, 20001, 0, -100};
        return chance(0.3) ? 100 + pick(20000) : any(AMOUNTS);
    }

    CrapsOutcome place()
    {
        lastRequest_ = CrapsTestTable::PLACE;
        static constexpr std::int16_t NUMBERS[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        const auto type = static_cast<std::int16_t>(chance(0.97) ? pick(17) : any({17, -1, 4}));
        const std::int32_t amount = someAmount();
        const CrapsOutcome outcome = table_.place(type, chance(0.8) ? numberFor(type) : any(NUMBERS), amount);
        if (outcome.answered()) {
            money().stake(amount);
            layout_[outcome.value] = ModelBet{type, amount};
        }
        return outcome;
    }

    // A number the type has a spot for.
    std::int16_t numberFor(std::int16_t type)
    {
        switch (type) {
        case 5:
        case 6:
        case 7:
        case 8: return any({4, 5, 6, 8, 9, 10});
        case 9: return any({6, 8});
        case 10: return any({4, 6, 8, 10});
        case 12: return any({2, 3, 11, 12});
        default: return 0;
        }
    }

    CrapsOutcome odds()
    {
        lastRequest_ = CrapsTestTable::PLACE;
        const std::int32_t id = someLineBetId();
        const std::int32_t amount = chance(0.9) ? 100 * pick(31) : any({-100, 100000});
        const CrapsOutcome outcome = table_.odds(id, amount);
        if (outcome.answered()) {
            EXPECT_EQ(outcome.value, id);
            ModelBet& bet = layout_.at(id);
            EXPECT_TRUE(bet.isLine() && bet.hasPoint);
            money().stake(amount);
            bet.odds += amount;
            EXPECT_LE(bet.odds, 3 * std::int64_t{bet.amount});
            ++coverage_.oddsPlaced;
        }
        return outcome;
    }

    CrapsOutcome change()
    {
        lastRequest_ = CrapsTestTable::CHANGE;
        const std::int32_t id = someId();
        const auto found = layout_.find(id);
        const bool ownType = found != layout_.end() && chance(0.8);
        std::int16_t type = ownType ? found->second.type : static_cast<std::int16_t>(pick(17));
        if (chance(0.2))
            type = ODDS;
        const std::int32_t amount = chance(0.2) ? 0 : someAmount();
        const CrapsOutcome outcome = table_.change(id, type, 0, amount);
        if (!outcome.answered())
            return outcome;
        ModelBet& bet = layout_.at(id);
        ++coverage_.changes;
        if (type == ODDS) {
            EXPECT_LE(amount, 3 * std::int64_t{bet.amount});
            money().take(std::int64_t{amount} - bet.odds);
            bet.odds = amount;
        } else if (amount == 0) {
            money().win(std::int64_t{bet.amount} + bet.odds);
            layout_.erase(id);
        } else {
            money().take(std::int64_t{amount} - bet.amount);
            bet.amount = amount;
        }
        return outcome;
    }

    CrapsOutcome roll()
    {
        lastRequest_ = CrapsTestTable::ROLL;
        if (chance(0.2)) {
            const auto face = [this] { return static_cast<std::int16_t>(pick(8)); };
            const CrapsOutcome set = table_.setDice(face(), face());
            if (set.refused())
                return set;
        }
        const CrapsOutcome outcome = table_.roll();
        if (!outcome.answered()) {
            ADD_FAILURE() << "a roll was refused";
            return outcome;
        }
        ++coverage_.rolls;
        std::int64_t returned = 0;
        for (const CrapsDecided& decided : outcome.decided) {
            const auto bet = layout_.find(decided.id);
            if (bet == layout_.end()) {
                ADD_FAILURE() << "roll decided bet " << decided.id << " that is not on the layout";
                continue;
            }
            EXPECT_GE(decided.returned, 0);
            EXPECT_LE(decided.returned, 31 * std::int64_t{bet->second.amount} + 3 * std::int64_t{bet->second.odds});
            returned += decided.returned;
            layout_.erase(bet);
            ++coverage_.decided;
        }
        EXPECT_EQ(returned, outcome.totalPaid);
        money().win(outcome.totalPaid);
        rolledOut_ = layout_.empty();
        // A line bet the roll left on the table has its point now.
        for (auto& [id, bet] : layout_)
            bet.hasPoint = bet.hasPoint || bet.isLine();
        return outcome;
    }

    CrapsOutcome send(std::int32_t code)
    {
        lastRequest_ = code;
        const CrapsOutcome outcome = table_.send(code);
        if (!outcome.refused())
            follow(code);
        // Ending the round or the game, or a new start, clears the layout and returns what can
        // be taken down; other requests leave it.
        const bool clears = code == CrapsTestTable::END_ROUND || code == CrapsTestTable::END_GAME || code == 307 ||
                            code == CrapsTestTable::START;
        if (clears && !outcome.refused())
            returnLayout();
        return outcome;
    }

    // The message side's step as the accepted requests have moved it.
    void follow(std::int32_t code)
    {
        if (code == CrapsTestTable::START || code == CrapsTestTable::ROUND || code == CrapsTestTable::END_ROUND)
            step_ = code;
        else if (code == CrapsTestTable::END_GAME || code == 307)
            step_ = NO_STEP;
        if (code != CrapsTestTable::ROUND)
            rolledOut_ = false;
    }

    void returnLayout()
    {
        for (const auto& [id, bet] : layout_) {
            money().win(bet.odds + (bet.isContract() ? 0 : std::int64_t{bet.amount}));
            ++coverage_.returnedOnEnd;
        }
        layout_.clear();
    }

    CrapsOutcome bankRequest()
    {
        lastRequest_ = -1;
        const bool deposit = chance(0.5);
        std::int64_t amount = pick(5) == 0 ? money().balance() : pick(3) == 0 ? -pick(1000) : pick(600000);
        askBank(deposit ? BankMove::Deposit : BankMove::Withdrawal, amount);
        return {};
    }

    Coverage coverage_;
    std::map<std::int32_t, ModelBet> layout_;
    std::int32_t lastRequest_ = 0;
    std::int32_t step_ = NO_STEP;
    bool rolledOut_ = false;  // the last roll left the layout empty: the client ends the round
};

TEST(CrapsMoneyConservation, BalanceFollowsStakesWinsAndReturns)
{
    ConservationRun run;
    run.play(STEPS);
    const Coverage& seen = run.coverage();
    std::cout << "rolls " << seen.rolls << ", decided " << seen.decided << ", odds " << seen.oddsPlaced
              << ", changes " << seen.changes << ", returned on end " << seen.returnedOnEnd << ", top-ups "
              << run.audit().topUps() << ", refusals " << run.audit().refusals() << "\n";
    EXPECT_GT(seen.rolls, 1500);
    EXPECT_GT(seen.decided, 600);
    EXPECT_GT(seen.oddsPlaced, 40);
    EXPECT_GT(seen.changes, 120);
    EXPECT_GT(seen.returnedOnEnd, 150);
    EXPECT_GT(run.audit().topUps(), 10);
    EXPECT_GT(run.audit().refusals(), 1500);
}

}  // namespace
}  // namespace kelvary_testing
