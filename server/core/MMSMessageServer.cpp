/*
 * Sets up one transport, wraps it in a connection and feeds its messages to a dispatcher until the
 * connection ends, then ends the process. One of the two start methods must succeed before
 * connection() or run() is used, because both dereference connection_. Handling is sequential: the
 * next message is not fetched until the dispatcher has returned or thrown.
 */
#include "MMSMessageServer.h"

#include "MMSException.h"
#include "ServerLog.h"
#include "StdIOSocket.h"

#include <cstdio>
#include <stdexcept>

namespace kelvary {

using mms::ServerLog;

void MMSMessageServer::startStdIO()
{
    auto socket = std::make_unique<StdIOSocket>();
    // Standard output carries frames in this mode, so the log is moved away from it before the
    // connection exists.
    ServerLog::setLogStream(stderr);
    connection_ = std::make_unique<mms::CasinoMMSServer>(*socket);
    // Moving the pointer leaves the socket object at its address, so it is still the one the
    // connection was made from. The move comes last because it empties the local pointer.
    clientSocket_ = std::move(socket);
}

void MMSMessageServer::startTcp(int port)
{
    ServerLog::setLogStream(stdout);
    try {
        listeningSocket_ = std::make_unique<TcpServerSocket>(port);
    } catch (const std::exception& error) {
        ServerLog::error("Could not listen on port: " + std::to_string(port));
        throw;
    }
    // Asked from the socket because port 0 lets the system choose the number.
    port_ = listeningSocket_->localPort();
    ServerLog::log("Server is ready and waiting on port: " + std::to_string(port_));
    ServerLog::flush();  // whoever started us may be waiting for this line to connect
    auto client = listeningSocket_->accept(ACCEPT_TIMEOUT_MS);
    // One client for the whole life of the process: nobody else is ever accepted.
    listeningSocket_.reset();
    if (!client) {
        ServerLog::log("Accept failed.");
        throw mms::ConnectionFailedException("Accept failed.");
    }
    connection_ = std::make_unique<mms::CasinoMMSServer>(*client);
    clientSocket_ = std::move(client);
}

void MMSMessageServer::writePortFile(const std::string& path) const
{
    ServerLog::log("Writing port number to tempfile = " + path);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("Cannot write port file " + path);
    // Port 14444 gives the bytes 108 and 56, since 56 * 256 + 108 = 14444.
    const unsigned char bytes[2] = {static_cast<unsigned char>(port_ % 256), static_cast<unsigned char>(port_ / 256)};
    const bool written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    // fclose is tested first so that the file is closed even after a short write; it also reports
    // buffered data that could not be written.
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("Cannot write port file " + path);
}

void MMSMessageServer::run(SessionDispatcher& dispatcher)
{
    ServerLog::log("MMS Vela Server is starting on port: " + std::to_string(port_));
    while (running_) {
        std::unique_ptr<mms::MMSIncomingMessage> message;
        try {
            message = connection_->getMessage();
        } catch (const mms::ConnectionFailedException& error) {
            ServerLog::log(std::string("Exc in Retrieved message ") + error.what());
            break;  // the connection has ended: nothing more will arrive
        } catch (const std::exception& error) {
            ServerLog::log(std::string("Exc in Retrieved message ") + error.what());
            continue;
        }
        ServerLog::log("Retrieved message " + std::to_string(message->getType()));
        // A std::exception from one request is logged and ends that request alone; the session
        // goes on.
        try {
            dispatcher.handleMessage(*message);
        } catch (const std::exception& error) {
            ServerLog::log(std::string("Exception while handling message: ") + error.what());
        }
    }
    ServerLog::log(" Out of session ");
    closeAll();
}

void MMSMessageServer::closeAll()
{
    if (clientSocket_) {
        clientSocket_->close();
        ServerLog::log(" client socket closed ");
    }
    if (listeningSocket_)
        listeningSocket_->close();
    ServerLog::log(" close All ");
    mms::endProcess(0);
}

}  // namespace kelvary
