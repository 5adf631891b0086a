#pragma once

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <cstdint>

namespace kelvary_testing {

// The casino's messages that every game table's client reads and sends alike.
enum class TableMessageKind { GameReply, Notice, Balance, Other };

TableMessageKind kindOf(const mms::MMSIncomingMessage& message);

// The casino's answer with the player's balance, sent after every move of money.
bool isBalanceMessage(const mms::MMSIncomingMessage& message);

// The total of a balance message.
std::int32_t balanceTotal(mms::MMSIncomingMessage message);

// The part a game client sends after the code of its start request: version, revision, 0, 0,
// 1 and two bytes.
void writeClientVersion(mms::MMSOutgoingMessage& request);

}  // namespace kelvary_testing
