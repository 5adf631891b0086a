/*
 * Builds replies with one text part or none and hands them to the connection through send.
 */
#include "ServerSender.h"

#include "MessageTypes.h"

namespace kelvary {

void ServerSender::sendString(std::int32_t type, std::string_view text)
{
    mms::MMSOutgoingMessage message(type, mms::STATUS_ACK);
    message.writeString(text);
    send(message);
}

void ServerSender::sendStrings(std::int32_t type, const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts) {
        // The texts "a", "" and "b" give "a|b|"; an empty list still sends a message, with an
        // empty text.
        if (!text.empty())
            joined += text + "|";
    }
    sendString(type, joined);
}

void ServerSender::sendEmpty(std::int32_t type, std::int32_t status) { send(mms::MMSOutgoingMessage(type, status)); }

}  // namespace kelvary
