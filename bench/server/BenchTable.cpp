/*
 * Sends a script's requests over the link and filters what comes back. All reading goes through
 * next, which drops other message types and throws on a closed link or a refusal; answer and await
 * build on it and consume the code, so the caller reads on from the field after it.
 */
#include "BenchTable.h"

#include "MessageTypes.h"

#include <stdexcept>

namespace casino_bench {

void BenchTable::send(const mms::MMSOutgoingMessage& request) { link_->send(request); }

void BenchTable::ask(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    link_->send(request);
}

mms::MMSIncomingMessage BenchTable::next()
{
    for (;;) {
        auto message = link_->receive();
        if (!message)
            throw std::runtime_error("Kelvary stopped answering");
        // The type is tested before the status, so a message of another type is dropped whatever
        // its status.
        if (message->getType() != mms::VEXO_GameSpecific)
            continue;
        if (message->getStatus() != mms::STATUS_ACK)
            throw std::runtime_error("Kelvary refused a request of the script");
        return std::move(*message);
    }
}

mms::MMSIncomingMessage BenchTable::answer(std::int32_t code)
{
    mms::MMSIncomingMessage message = next();
    if (message.readInt() != code)
        throw std::runtime_error("Kelvary refused a request of the script");
    return message;
}

mms::MMSIncomingMessage BenchTable::await(std::int32_t code)
{
    // Has no limit of its own: it ends with the matching code or with an exception from next.
    for (;;) {
        mms::MMSIncomingMessage message = next();
        if (message.readInt() == code)
            return message;
    }
}

}  // namespace casino_bench
