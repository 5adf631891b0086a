/*
 * Passes messages from the reader to one consumer through a queue guarded by mutex_. The reader
 * waits in awaitRoom and delivers with addMessage; the consumer takes with getMessage. arrival_
 * wakes the consumer, room_ the reader, and drained_ whoever waits for the queue to be finished
 * after the end.
 */
#include "GameMMSClient.h"

#include "MMSException.h"
#include "ServerLog.h"

namespace mms {

GameMMSClient::GameMMSClient(InputStream* in, OutputStream* out) : MMSConnection(in, out) {}

// Added on arrival and subtracted on removal, so it must give the same result both times or
// queuedBytes_ drifts. A part with capacity 10 counts 26 bytes beyond its own object.
std::size_t GameMMSClient::footprint(const MMSIncomingMessage& message)
{
    // Every allocation also costs the allocator its header; a peer's many tiny parts are
    // mostly that.
    constexpr std::size_t ALLOCATION_OVERHEAD = 16;
    std::size_t bytes = sizeof message;
    for (const Bytes& part : message.parts())
        bytes += sizeof part + (part.capacity() == 0 ? 0 : part.capacity() + ALLOCATION_OVERHEAD);
    return bytes;
}

bool GameMMSClient::full() const
{
    // Tested before a message is added: with 63 queued and 200 KiB held, one more still fits,
    // whatever its size.
    return queue_.size() >= MAX_QUEUED_MESSAGES || queuedBytes_ >= MAX_QUEUED_BYTES;
}

void GameMMSClient::awaitRoom()
{
    std::unique_lock lock(mutex_);
    if (!full())
        return;
    readerWaiting_ = true;
    room_.wait(lock, [this] { return !full(); });
    readerWaiting_ = false;
}

void GameMMSClient::addMessage(std::unique_ptr<MMSIncomingMessage> message)
{
    ServerLog::log("GameMMSClient : Add Message " + message->toLogString());
    const std::size_t bytes = footprint(*message);
    std::unique_lock lock(mutex_);
    queue_.push_back(std::move(message));
    queuedBytes_ += bytes;
    // A consumer that is busy finds the message when it comes back: no wake-up to pay for.
    const bool wake = consumerIdle_;
    // Released before ringing, so the woken consumer does not run into a mutex still held here.
    lock.unlock();
    if (wake)
        arrival_.ring();
}

void GameMMSClient::markClosed()
{
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    arrival_.ring();
}

bool GameMMSClient::waitUntilDrained(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // An empty queue alone is not enough, since the consumer may still be working on the last
    // message it took.
    return drained_.wait_for(lock, timeout, [this] { return queue_.empty() && consumerIdle_; });
}

bool GameMMSClient::messageOrEnd()
{
    const std::lock_guard lock(mutex_);
    return !queue_.empty() || closed_;
}

void GameMMSClient::awaitMessage()
{
    {
        const std::lock_guard lock(mutex_);
        // A message added just before this line rang no bell, but arrival_.wait asks messageOrEnd
        // before it sleeps and finds it.
        consumerIdle_ = true;
        if (closed_)
            drained_.notify_all();
    }
    // Nothing to do until the next message: the moment to write the log out.
    ServerLog::flush();
    std::optional<std::chrono::milliseconds> timeout;
    if (timeoutMs_ > 0)
        timeout = std::chrono::milliseconds(timeoutMs_);
    arrival_.wait([this] { return messageOrEnd(); }, timeout);
}

std::unique_ptr<MMSIncomingMessage> GameMMSClient::getMessage()
{
    if (!messageOrEnd())
        awaitMessage();
    const std::lock_guard lock(mutex_);
    if (queue_.empty()) {
        // With closed_ set, the end of the connection is reported even if a time-out was
        // configured.
        if (timeoutMs_ > 0 && !closed_) {
            ServerLog::log("Connection timeout " + std::to_string(timeoutMs_));
            throw ConnectionTimeOutException("Connection timeout.");
        }
        throw ConnectionFailedException("Can't connect to the remote server.");
    }
    // Cleared only when a message is taken; a consumer that leaves by an exception still counts as
    // idle, so the drain can complete.
    consumerIdle_ = false;
    auto message = std::move(queue_.front());
    queue_.pop_front();
    queuedBytes_ -= footprint(*message);
    // The reader checks full() again on waking, as one small message may not free enough bytes.
    if (readerWaiting_)
        room_.notify_one();
    return message;
}

void GameMMSClient::send(const MMSOutgoingMessage& message)
{
    ServerLog::log("Message to send \n " + message.toString());
    writeMessage(message);
}

}  // namespace mms
