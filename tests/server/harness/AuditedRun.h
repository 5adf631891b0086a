#pragma once

#include "MessageTypes.h"
#include "MoneyAudit.h"
#include "PipeCasino.h"
#include "TestRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

enum class BankMove { Deposit, Withdrawal };

// A long seeded run of random requests to one game through Kelvary's pipes, valid and invalid,
// in any order, each audited against a model of the money. The game's run chooses the requests
// and tells the model what they moved.
template <typename Table, typename Outcome>
class AuditedRun {
public:
    AuditedRun(const AuditedRun&) = delete;
    AuditedRun& operator=(const AuditedRun&) = delete;

    // Plays `steps` requests, fewer when a check fails fatally.
    void play(int steps)
    {
        for (int step = 0; step < steps && !testing::Test::HasFatalFailure(); ++step) {
            audit_.begin();
            const Outcome outcome = randomRequest();
            audit_.check(outcome, table_, lastRequest());
        }
    }

    const MoneyAudit& audit() const { return audit_; }

protected:
    AuditedRun(std::uint64_t kelvarySeed, unsigned clientSeed)
        : casino_(kelvarySeed), table_(casino_), random_(clientSeed)
    {
    }
    virtual ~AuditedRun() = default;

    virtual Outcome randomRequest() = 0;
    // The request just sent, as a failure names it.
    virtual std::string lastRequest() const = 0;

    int pick(int count) { return random_.pick(count); }
    bool chance(double probability) { return random_.chance(probability); }
    MoneyModel& money() { return audit_.model(); }

    // A deposit or withdrawal straight to the casino, answered by the bank alone, valid or not;
    // the model follows what the bank accepted.
    void askBank(BankMove move, std::int64_t amount)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
        request.writeInt(move == BankMove::Deposit ? mms::BANK_DEPOSIT : mms::BANK_WITHDRAW)
            .writeInt(static_cast<std::int32_t>(amount))
            .writeInt(0)
            .writeInt(0)
            .writeInt(0);
        const std::vector<mms::MMSIncomingMessage> replies = casino_.exchange(request);
        EXPECT_EQ(replies.size(), 1u);
        if (!replies.empty() && replies.front().getStatus() == mms::STATUS_ACK)
            money().bankMove(move == BankMove::Deposit ? amount : -amount);
    }

    PipeCasino casino_;
    Table table_;
    TestRandom random_;

private:
    MoneyAudit audit_;
};

}  // namespace kelvary_testing
