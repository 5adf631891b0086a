/*
 * Hands over the recorded messages and rebuilds an outgoing message, part by part, as an incoming
 * one.
 */
#include "MessageRecorder.h"

namespace kelvary_testing {

std::vector<mms::MMSIncomingMessage> MessageRecorder::take()
{
    std::vector<mms::MMSIncomingMessage> taken;
    // The swap leaves sent_ empty, so the next call returns only newer messages.
    taken.swap(sent_);
    return taken;
}

mms::MMSIncomingMessage MessageRecorder::received(const mms::MMSOutgoingMessage& message)
{
    std::vector<mms::Bytes> parts;
    for (std::int32_t index = 0; index < message.getPartCount(); ++index)
        parts.push_back(message.getPart(index));
    return mms::MMSIncomingMessage(message.getType(), message.getStatus(), std::move(parts));
}

}  // namespace kelvary_testing
