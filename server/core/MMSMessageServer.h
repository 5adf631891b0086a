#pragma once

#include "CasinoMMSServer.h"
#include "SessionDispatcher.h"
#include "TcpServerSocket.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace kelvary {

// The process around the protocol: the transport, the one connection and the session loop.
class MMSMessageServer {
public:
    static constexpr int DEFAULT_PORT = 14444;
    static constexpr int ACCEPT_TIMEOUT_MS = 25000;

    // Standard-I/O mode: frames on the process's standard streams, log lines on standard error.
    void startStdIO();
    // TCP mode: listens on `port` (0: any free port), waits for one client and connects to it.
    // Throws when the port cannot be listened on or no client comes in time.
    void startTcp(int port);
    // Writes the port actually listened on into `path`, low byte first.
    void writePortFile(const std::string& path) const;

    mms::CasinoMMSServer& connection() { return *connection_; }
    int getPort() const { return port_; }

    // The session loop: one message after the other to the dispatcher, until it stops running.
    [[noreturn]] void run(SessionDispatcher& dispatcher);
    [[noreturn]] void closeAll();

private:
    std::unique_ptr<mms::Socket> clientSocket_;
    std::unique_ptr<TcpServerSocket> listeningSocket_;
    std::unique_ptr<mms::CasinoMMSServer> connection_;
    std::atomic<bool> running_{true};
    int port_ = DEFAULT_PORT;
};

}  // namespace kelvary
