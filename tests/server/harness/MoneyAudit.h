#pragma once

#include "MoneyModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// What a request did to the player's money, as its replies showed it.
enum class RequestResult { Accepted, Refused };

// Follows a run of requests with a model of the money and checks each against it: every reported
// balance is at least zero, a refused request moves nothing, and the casino's balance always
// equals the start plus top-ups, bank moves and wins, less the stakes.
class MoneyAudit {
public:
    static constexpr std::int64_t START_BALANCE = 500000;
    static constexpr std::int64_t TOP_UP = 500000;

    MoneyModel& model() { return model_; }
    const MoneyModel& model() const { return model_; }

    // Before each request.
    void begin();
    // After it: what its replies reported, the casino's balance asked afterwards, and the
    // request's name for the failure message.
    void check(RequestResult result, const std::vector<std::int32_t>& balances, std::int32_t casinoBalance,
               const std::string& request);

    template <typename Outcome, typename Table>
    void check(const Outcome& outcome, Table& table, const std::string& request)
    {
        check(outcome.refused() ? RequestResult::Refused : RequestResult::Accepted, outcome.balances,
              table.balance(), request);
    }

    int topUps() const { return topUps_; }
    int refusals() const { return refusals_; }

private:
    MoneyModel model_{START_BALANCE, TOP_UP};
    std::int64_t balanceBefore_ = START_BALANCE;
    std::int64_t topUpsBefore_ = 0;
    int topUps_ = 0;
    int refusals_ = 0;
};

}  // namespace kelvary_testing
