/*
 * Runs the benchmark's requests straight through Kelvary's dispatcher in this process. Each
 * request is rebuilt as an incoming message and handled before send() returns; replies pile up in
 * a queue that receive() empties oldest first.
 */
#include "InProcessLink.h"

#include "RandomSource.h"
#include "ServerLog.h"

#include <exception>

namespace casino_bench {

namespace {

mms::MMSIncomingMessage received(const mms::MMSOutgoingMessage& message)
{
    std::vector<mms::Bytes> parts;
    for (std::int32_t index = 0; index < message.getPartCount(); ++index)
        parts.push_back(message.getPart(index));
    return mms::MMSIncomingMessage(message.getType(), message.getStatus(), std::move(parts));
}

// Set before the dispatcher exists: making it logs already.
std::FILE* silencedLog()
{
    // If the open fails, the null result leaves the log stream as it was, and the unique_ptr
    // holding it closes nothing.
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    if (nowhere)
        mms::ServerLog::setLogStream(nowhere);
    return nowhere;
}

}  // namespace

void InProcessLink::Replies::send(const mms::MMSOutgoingMessage& message) { queue.push_back(received(message)); }

InProcessLink::InProcessLink(unsigned long long seed) : nowhere_(silencedLog()), sender_(replies_), dispatcher_(sender_)
{
    kelvary::RandomSource::generator().setSeed(seed);
}

// The body runs before the members are destroyed, so the log has left the file by the time
// nowhere_ closes it.
InProcessLink::~InProcessLink() { mms::ServerLog::setLogStream(stderr); }

void InProcessLink::send(const mms::MMSOutgoingMessage& request)
{
    mms::MMSIncomingMessage message = received(request);
    try {
        dispatcher_.handleMessage(message);
    } catch (const std::exception&) {
        // The session loop logs such a failure and takes the next message.
    }
}

std::optional<mms::MMSIncomingMessage> InProcessLink::receive()
{
    // Nothing can arrive later without another send(), so an empty queue is reported at once
    // instead of waited on.
    if (replies_.queue.empty())
        return std::nullopt;
    mms::MMSIncomingMessage message = std::move(replies_.queue.front());
    replies_.queue.pop_front();
    return message;
}

}  // namespace casino_bench
