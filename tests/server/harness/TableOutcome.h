#pragma once

#include "MMSIncomingMessage.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// Everything one request to a game table caused, sorted by kind. `Reply` is the game's own
// reading of one of its replies; it carries the message status as `status`.
template <typename Reply>
struct TableOutcome {
    std::vector<Reply> replies;
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;  // totals of the balance messages, in order
    std::vector<mms::MMSIncomingMessage> others;

    bool refused() const
    {
        return std::any_of(replies.begin(), replies.end(),
                           [](const Reply& reply) { return reply.status == mms::STATUS_NAK; }) ||
               std::any_of(others.begin(), others.end(), [](const mms::MMSIncomingMessage& message) {
                   return message.getStatus() == mms::STATUS_NAK;
               });
    }

    // The only game reply; fails the test when there is not exactly one.
    const Reply& reply() const
    {
        if (replies.size() != 1) {
            ADD_FAILURE() << replies.size() << " game replies where one was expected";
            static const Reply none;
            return none;
        }
        return replies.front();
    }
};

}  // namespace kelvary_testing
