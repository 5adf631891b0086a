/*
 * Ties a connection's life to the process: the reader starts in the constructor, and a disconnect
 * ends the process.
 */
#include "CasinoMMSServer.h"

#include "ServerLog.h"

namespace mms {

CasinoMMSServer::CasinoMMSServer(Socket& socket)
    : GameMMSClient(&socket.getInputStream(), &socket.getOutputStream())
{
    // Zero lets getMessage wait without limit; it is set before the reader starts.
    setTimeout(0);
    startReader();
}

CasinoMMSServer::~CasinoMMSServer() { joinReader(); }

void CasinoMMSServer::handleDisconnect(const std::exception& error)
{
    ServerLog::error(std::string("CasinoMMSServer.handleDisconnect: ") + error.what());
    // Must precede the drain: awaitMessage signals drained_ only once closed_ is set.
    markClosed();
    waitUntilDrained(DRAIN_TIMEOUT);
    endProcess(0);
}

}  // namespace mms
