#pragma once

#include "platform/ByteStream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zvt::platform {

// What a look at the socket found, without waiting.
struct SocketEvents {
    bool readable = false;
    bool writable = false;
    bool closed = false;
    int error = 0;  // a pending socket error, 0 = none
};

// A non-blocking TCP connection to a server.
class TcpSocket : public ByteStream {
public:
    // Starts connecting; nothing when the name cannot be resolved or no socket can be made,
    // with the system's error number (or a name-lookup code below 0) in `error`.
    static std::unique_ptr<TcpSocket> connect(const std::string& host, std::uint16_t port, int& error);
    ~TcpSocket() override;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    SocketEvents poll() const;
    IoResult read(std::uint8_t* buffer, std::size_t size) override;
    IoResult write(const std::uint8_t* data, std::size_t size) override;
    int fd() const { return fd_; }

private:
    explicit TcpSocket(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace zvt::platform
