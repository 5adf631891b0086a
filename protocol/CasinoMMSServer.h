#pragma once

#include "GameMMSClient.h"
#include "Socket.h"

namespace mms {

// The server's one connection, on the socket its transport accepted. Its reader starts at
// construction; when the client goes away the process ends, once the session has handled what
// had already arrived.
class CasinoMMSServer : public GameMMSClient {
public:
    // How long the end of the stream waits for the session to finish the queued messages; a
    // session stuck writing to a peer that no longer reads must not keep the process alive.
    static constexpr std::chrono::milliseconds DRAIN_TIMEOUT{2000};

    explicit CasinoMMSServer(Socket& socket);
    ~CasinoMMSServer() override;

protected:
    void handleDisconnect(const std::exception& error) override;
};

}  // namespace mms
