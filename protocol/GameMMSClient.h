#pragma once

#include "MMSConnection.h"
#include "MessageSender.h"

#include <condition_variable>
#include <cstdint>
#include <deque>

namespace mms {

// A connection that queues the application messages for one consumer thread.
class GameMMSClient : public MMSConnection, public MessageSender {
public:
    static constexpr std::int64_t DEFAULT_TIMEOUT_MS = 30000;

    GameMMSClient(InputStream* in, OutputStream* out);

    // Milliseconds getMessage waits; 0 waits without limit.
    void setTimeout(std::int64_t milliseconds) { timeoutMs_ = milliseconds; }

    // The oldest queued message. Throws ConnectionTimeOutException when the time-out passes
    // with nothing queued, ConnectionFailedException when the connection has ended.
    std::unique_ptr<MMSIncomingMessage> getMessage();

    void send(const MMSOutgoingMessage& message) override;

protected:
    void addMessage(std::unique_ptr<MMSIncomingMessage> message) override;
    // Wakes every waiter for good: no message will arrive any more.
    void markClosed();

private:
    static constexpr std::size_t FIRST_QUEUE_CAPACITY = 10;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::unique_ptr<MMSIncomingMessage>> queue_;
    std::int64_t timeoutMs_ = DEFAULT_TIMEOUT_MS;
    bool closed_ = false;
};

}  // namespace mms
