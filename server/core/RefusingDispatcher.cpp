/*
 * Logs the type of an incoming message and answers it at once, without reading its parts.
 */
#include "RefusingDispatcher.h"

#include "MessageTypes.h"
#include "ServerLog.h"

namespace kelvary {

void RefusingDispatcher::handleMessage(mms::MMSIncomingMessage& message)
{
    mms::ServerLog::log("<--> NAK " + std::to_string(message.getType()));
    sender_.sendEmpty(message.getType(), mms::STATUS_NAK);
}

}  // namespace kelvary
