#pragma once

#include "platform/ByteStream.h"

#include <memory>
#include <string>

namespace zvt::platform {

enum class HandshakeState { InProgress, Done, Failed };

// TLS 1.2 or later over a connected non-blocking socket. The server's certificate must chain
// to the system's trust store (or to an extra CA file) and name the host. The handshake runs
// in steps so that the caller's loop keeps turning while it waits.
class TlsSession : public ByteStream {
public:
    // Nothing when the library cannot make a context or session; extraCaFile may be empty.
    static std::unique_ptr<TlsSession> create(int socketFd, const std::string& host, const std::string& extraCaFile);
    ~TlsSession() override;
    TlsSession(const TlsSession&) = delete;
    TlsSession& operator=(const TlsSession&) = delete;

    HandshakeState handshake();
    IoResult read(std::uint8_t* buffer, std::size_t size) override;
    IoResult write(const std::uint8_t* data, std::size_t size) override;
    bool hasBufferedInput() const override;
    void shutdown();

private:
    struct Handles;
    explicit TlsSession(std::unique_ptr<Handles> handles);
    IoResult result(int returned);

    std::unique_ptr<Handles> handles_;
};

}  // namespace zvt::platform
