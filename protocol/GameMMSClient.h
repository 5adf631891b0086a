#pragma once

#include "Doorbell.h"
#include "MMSConnection.h"
#include "MessageSender.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>

namespace mms {

// A connection that queues the application messages for one consumer thread. The queue is
// bounded: when it is full the reader stops reading until the consumer has taken a message, so
// a peer that sends faster than the consumer works (or never reads its replies) meets
// back-pressure from its transport instead of filling memory.
class GameMMSClient : public MMSConnection, public MessageSender {
public:
    static constexpr std::int64_t DEFAULT_TIMEOUT_MS = 30000;
    // The bounds of the queue: messages, and the memory they take. The frame read last is
    // always queued, so the queue may pass the memory bound by that one message.
    static constexpr std::size_t MAX_QUEUED_MESSAGES = 64;
    static constexpr std::size_t MAX_QUEUED_BYTES = 256 * 1024;

    GameMMSClient(InputStream* in, OutputStream* out);

    // Milliseconds getMessage waits; 0 waits without limit.
    void setTimeout(std::int64_t milliseconds) { timeoutMs_ = milliseconds; }

    // The oldest queued message. Before it waits for one the log is written out, so the log of
    // an idle connection is always complete. Throws ConnectionTimeOutException when the
    // time-out passes with nothing queued, ConnectionFailedException when the connection has
    // ended and every queued message was taken.
    std::unique_ptr<MMSIncomingMessage> getMessage();

    void send(const MMSOutgoingMessage& message) override;

protected:
    void awaitRoom() override;
    void addMessage(std::unique_ptr<MMSIncomingMessage> message) override;
    // Wakes every waiter for good: no message will arrive any more.
    void markClosed();
    // Waits until the consumer has taken every queued message and come back for another, or
    // until `timeout` has passed; true when it did.
    bool waitUntilDrained(std::chrono::milliseconds timeout);

private:
    // What a queued message holds in memory: its parts, their bookkeeping and the allocator's.
    static std::size_t footprint(const MMSIncomingMessage& message);
    bool full() const;
    // Waits for a message or the end, writing the log out first.
    void awaitMessage();
    bool messageOrEnd();

    std::mutex mutex_;
    Doorbell arrival_;
    std::condition_variable room_;
    std::condition_variable drained_;
    std::deque<std::unique_ptr<MMSIncomingMessage>> queue_;
    std::size_t queuedBytes_ = 0;
    std::int64_t timeoutMs_ = DEFAULT_TIMEOUT_MS;
    bool closed_ = false;
    // The consumer found the queue empty and has not taken a message since.
    bool consumerIdle_ = false;
    bool readerWaiting_ = false;
};

}  // namespace mms
