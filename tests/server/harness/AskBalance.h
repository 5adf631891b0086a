#pragma once

#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kelvary_testing {

// The balance the casino reports when a table's client asks for it; fails the test unless
// exactly one balance message answers. `Table` sorts the answer into its outcome's balances.
template <typename Table>
std::int32_t askBalance(Table& table)
{
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    const auto outcome = table.exchange(request);
    EXPECT_EQ(outcome.balances.size(), 1u);
    return outcome.balances.empty() ? -1 : outcome.balances.back();
}

}  // namespace kelvary_testing
