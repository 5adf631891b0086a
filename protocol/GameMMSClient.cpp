#include "GameMMSClient.h"

#include "MMSException.h"
#include "ServerLog.h"

#include <chrono>

namespace mms {

GameMMSClient::GameMMSClient(InputStream* in, OutputStream* out) : MMSConnection(in, out) {}

void GameMMSClient::addMessage(std::unique_ptr<MMSIncomingMessage> message)
{
    ServerLog::log("GameMMSClient : Add Message " + message->toLogString());
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(message));
    }
    arrived_.notify_one();
}

void GameMMSClient::markClosed()
{
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    arrived_.notify_all();
}

std::unique_ptr<MMSIncomingMessage> GameMMSClient::getMessage()
{
    std::unique_lock lock(mutex_);
    const auto ready = [this] { return !queue_.empty() || closed_; };
    if (timeoutMs_ > 0)
        arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs_), ready);
    else
        arrived_.wait(lock, ready);
    if (queue_.empty()) {
        if (timeoutMs_ > 0 && !closed_) {
            ServerLog::log("Connection timeout " + std::to_string(timeoutMs_));
            throw ConnectionTimeOutException("Connection timeout.");
        }
        throw ConnectionFailedException("Can't connect to the remote server.");
    }
    auto message = std::move(queue_.front());
    queue_.pop_front();
    return message;
}

void GameMMSClient::send(const MMSOutgoingMessage& message)
{
    ServerLog::log("Message to send \n " + message.toString());
    writeMessage(message);
}

}  // namespace mms
