#pragma once

#include "GameMMSClient.h"
#include "Socket.h"

namespace mms {

// The server's one connection, on the socket its transport accepted. Its reader starts at
// construction; when the client goes away the process ends.
class CasinoMMSServer : public GameMMSClient {
public:
    explicit CasinoMMSServer(Socket& socket);
    ~CasinoMMSServer() override;

protected:
    void handleDisconnect(const std::exception& error) override;
};

}  // namespace mms
