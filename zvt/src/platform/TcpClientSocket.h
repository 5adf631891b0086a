#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zvt::platform {

// A blocking TCP client connection. One thread reads and writes; any other thread may call
// `shutdown` to make the owner's pending and later calls fail at once. The descriptor is closed
// only by the destructor, on the owner's side, so it can never be reused under a running call.
class TcpClientSocket {
public:
    TcpClientSocket() = default;
    ~TcpClientSocket();

    TcpClientSocket(const TcpClientSocket&) = delete;
    TcpClientSocket& operator=(const TcpClientSocket&) = delete;

    // Host as a dotted address or a name to look up. False when no address answers.
    bool connect(const std::string& host, std::uint16_t port);

    // False when the connection broke before every byte was written.
    bool sendAll(std::span<const std::uint8_t> bytes);
    // Fills all of `bytes`; false on end of stream or error.
    bool receiveExact(std::span<std::uint8_t> bytes);
    // What has arrived, at most `bytes.size()`, waiting for at least one byte; 0 on end of
    // stream or error.
    std::size_t receiveSome(std::span<std::uint8_t> bytes);

    // Shuts both directions down; safe from another thread while a call waits, and a connect
    // that comes after it fails.
    void shutdown();

private:
    std::atomic<int> descriptor_ = -1;
    std::atomic<bool> shutDown_ = false;
};

}  // namespace zvt::platform
