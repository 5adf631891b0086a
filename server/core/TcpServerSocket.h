#pragma once

#include "FileDescriptor.h"
#include "TcpSocket.h"

#include <cstdint>
#include <memory>

namespace kelvary {

// A listening TCP socket on the loopback address: Kelvary serves one local player, and no
// other host may take its only connection.
class TcpServerSocket {
public:
    static constexpr int BACKLOG = 50;

    // Listens on `port` (0: any free port); throws std::system_error when it cannot.
    explicit TcpServerSocket(int port);

    int localPort() const { return port_; }
    // The first client within `timeoutMs`, or nullptr when none came or accepting failed.
    std::unique_ptr<TcpSocket> accept(int timeoutMs);
    void close() { fd_.reset(); }

private:
    FileDescriptor fd_;
    int port_ = 0;
};

}  // namespace kelvary
