/*
 * Sorts the messages a table's client receives by type, status and content, reads the total out of
 * a balance message, and writes the fixed version part of a start request.
 */
#include "TableMessages.h"

#include "MessageTypes.h"

namespace kelvary_testing {

bool isBalanceMessage(const mms::MMSIncomingMessage& message)
{
    if (message.getType() != mms::VEXO_Bank || message.getStatus() != mms::STATUS_ACK)
        return false;
    // Reading moves the position in a message, so the subtype is read from a copy and the caller
    // can still read from the start.
    mms::MMSIncomingMessage reader = message;
    return reader.readInt() == mms::BANK_BALANCE;
}

TableMessageKind kindOf(const mms::MMSIncomingMessage& message)
{
    // A game message without parts carries no reply to read and ends up as Other.
    if (message.getType() == mms::VEXO_GameSpecific && message.getPartCount() > 0)
        return TableMessageKind::GameReply;
    if (message.getType() == mms::VEXO_Notice)
        return TableMessageKind::Notice;
    if (isBalanceMessage(message))
        return TableMessageKind::Balance;
    return TableMessageKind::Other;
}

// Expects a message that isBalanceMessage accepts. It is taken by value, so the caller's read
// position stays put.
std::int32_t balanceTotal(mms::MMSIncomingMessage message)
{
    // Subtype and cash come before the total.
    message.readInt();
    message.readInt();
    return message.readInt();
}

void writeClientVersion(mms::MMSOutgoingMessage& request)
{
    request.writeShort(1).writeShort(0).writeShort(0).writeShort(0).writeShort(1).writeByte(0).writeByte(0);
}

}  // namespace kelvary_testing
