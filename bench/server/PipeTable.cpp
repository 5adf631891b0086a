/*
 * Talks to Kelvary for a script: requests go out through the frame client, and replies come back
 * filtered by type, status and game code.
 */
#include "PipeTable.h"

#include "MessageTypes.h"

#include <stdexcept>

namespace casino_bench {

namespace {

testing_support::FrameClient::Options seeded(unsigned long long seed)
{
    testing_support::FrameClient::Options chosen;
    chosen.seed = seed;
    return chosen;
}

}  // namespace

PipeTable::PipeTable(unsigned long long seed) : client_(seeded(seed)) {}

void PipeTable::send(const mms::MMSOutgoingMessage& request) { client_.send(request); }

void PipeTable::ask(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    client_.send(request);
}

// Skips messages of other types, but throws when the client has no message or a game message is
// not an acknowledgement.
mms::MMSIncomingMessage PipeTable::next()
{
    for (;;) {
        auto message = client_.receive();
        if (!message)
            throw std::runtime_error("Kelvary stopped answering");
        if (message->getType() != mms::VEXO_GameSpecific)
            continue;
        if (message->getStatus() != mms::STATUS_ACK)
            throw std::runtime_error("Kelvary refused a request of the script");
        return std::move(*message);
    }
}

// Strict: the first game message must carry this code. The code is consumed, so the caller reads
// on from the field after it.
mms::MMSIncomingMessage PipeTable::answer(std::int32_t code)
{
    mms::MMSIncomingMessage message = next();
    if (message.readInt() != code)
        throw std::runtime_error("Kelvary refused a request of the script");
    return message;
}

// Lenient: game messages with other codes are dropped until the wanted one comes, and only an
// exception from next() ends the wait early.
mms::MMSIncomingMessage PipeTable::await(std::int32_t code)
{
    for (;;) {
        mms::MMSIncomingMessage message = next();
        if (message.readInt() == code)
            return message;
    }
}

}  // namespace casino_bench
