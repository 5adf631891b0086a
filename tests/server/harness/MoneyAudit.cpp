/*
 * Compares the model with the casino around each request: begin saves the model's state, the
 * caller then updates the model, and check judges the result.
 */
#include "MoneyAudit.h"

#include <gtest/gtest.h>

namespace kelvary_testing {

void MoneyAudit::begin()
{
    balanceBefore_ = model_.balance();
    topUpsBefore_ = model_.topUps();
}

void MoneyAudit::check(RequestResult result, const std::vector<std::int32_t>& balances, std::int32_t casinoBalance,
                       const std::string& request)
{
    for (const std::int32_t balance : balances)
        ASSERT_GE(balance, 0);
    if (result == RequestResult::Refused) {
        ++refusals_;
        EXPECT_TRUE(balances.empty()) << "a refused request moved money";
        EXPECT_EQ(model_.balance(), balanceBefore_);
    }
    ASSERT_TRUE(model_.invariantHolds());
    ASSERT_EQ(casinoBalance, model_.balance()) << "after request " << request;
    // Counts requests that caused a top-up, so two top-ups within one request add one.
    if (model_.topUps() > topUpsBefore_)
        ++topUps_;
}

}  // namespace kelvary_testing
