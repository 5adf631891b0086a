/*
 * Turns each callback into one outgoing message on the sender it was given, logging it first.
 */
#include "CasinoServerAdapter.h"

#include "MessageTypes.h"
#include "ServerLog.h"

namespace kelvary {

using mms::ServerLog;

void CasinoServerAdapter::showNotice(std::string_view text)
{
    ServerLog::log("Message to send is here " + std::string(text));
    sender_.sendString(mms::VEXO_Notice, text);
}

void CasinoServerAdapter::showNotice(const std::vector<std::string>& texts)
{
    std::string joined;
    // The joined line is for the log; the texts are sent separately so that the borders between
    // them survive.
    for (const std::string& text : texts)
        joined += text + " ";
    ServerLog::log("Message to send is here " + joined);
    sender_.sendStrings(mms::VEXO_Notice, texts);
}

void CasinoServerAdapter::balanceChanged(std::int32_t total)
{
    ServerLog::log("Sending out balance 0/" + std::to_string(total));
    mms::MMSOutgoingMessage message(mms::VEXO_Bank, mms::STATUS_ACK);
    // The order is the message layout: the total is the third of five integers.
    message.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(total).writeInt(0).writeInt(0);
    sender_.send(message);
}

}  // namespace kelvary
