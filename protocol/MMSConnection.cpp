/*
 * Turns two byte streams into a message connection with its own reader thread. That thread waits
 * for room, reads one frame and sorts it by status: protocol commands are answered on the spot,
 * other requests, acknowledgements and refusals go to the subclass through addMessage. The
 * handshake runs inside the first read or write, whichever thread comes first. Input and output
 * have separate locks, so a blocked read does not hold up a writer once the handshake is over.
 */
#include "MMSConnection.h"

#include "MMSException.h"
#include "MessageTypes.h"
#include "ServerLog.h"

#include <system_error>

namespace mms {

MMSConnection::MMSConnection(InputStream* in, OutputStream* out)
{
    if (in)
        in_.emplace(*in);
    if (out)
        out_.emplace(*out);
}

// The subclass part is already destroyed here, so a subclass whose reader may still call its
// overrides has to join in its own destructor.
MMSConnection::~MMSConnection() { joinReader(); }

void MMSConnection::startReader()
{
    if (in_ && !reader_.joinable())
        reader_ = std::thread([this] { readerLoop(); });
}

void MMSConnection::joinReader()
{
    // A thread that joins itself gets a std::system_error, so a call from the reader thread does
    // nothing.
    if (reader_.joinable() && reader_.get_id() != std::this_thread::get_id())
        reader_.join();
}

void MMSConnection::handshake()
{
    // Held until the hello is written, so a second thread cannot send a frame ahead of it.
    const std::lock_guard lock(handshakeMutex_);
    if (started_)
        return;
    started_ = true;
    if (!in_)
        throw std::system_error(std::make_error_code(std::errc::io_error), "Input stream not set");
    if (in_->readUnsignedByte() != START_BYTE)
        return;
    MMSOutgoingMessage hello(MMS_Hello, STATUS_REQUEST);
    hello.writeString(HELLO_TEXT);
    // Not writeMessage, which would enter handshake again and lock the non-recursive
    // handshakeMutex_ twice.
    writeFrame(hello);
}

MMSIncomingMessage MMSConnection::readMessage()
{
    handshake();
    if (!in_)
        throw std::system_error(std::make_error_code(std::errc::io_error), "Input stream not set");
    // Covers the whole frame; two readers taking turns inside one frame would both lose its
    // boundaries.
    const std::lock_guard lock(inputMutex_);
    return MMSIncomingMessage::readFrom(*in_);
}

void MMSConnection::writeMessage(const MMSOutgoingMessage& message)
{
    handshake();
    writeFrame(message);
}

void MMSConnection::writeFrame(const MMSOutgoingMessage& message)
{
    if (!out_)
        throw std::system_error(std::make_error_code(std::errc::io_error), "Output stream not set");
    // The reader thread answers pings while other threads send, so the lock keeps each frame
    // contiguous up to its flush.
    const std::lock_guard lock(outputMutex_);
    message.writeTo(*out_);
    out_->flush();
}

namespace {

void logTextParts(MMSIncomingMessage& message)
{
    for (std::int32_t i = 0; i < message.getPartCount(); ++i) {
        ServerLog::log("\t\"" + message.readString(-1) + "\"");
        message.nextPart();
    }
}

}  // namespace

// When this returns false the read cursor has not moved, so dispatch can pass the message on
// unread.
bool MMSConnection::handleCommand(MMSIncomingMessage& message)
{
    switch (message.getType()) {
    case MMS_Hello:
        ServerLog::log("MMSClient.handleCommand: received MMS_Hello");
        logTextParts(message);
        return true;
    case MMS_Ping:
        ServerLog::log("MMSClient.handleCommand: received MMS_Ping");
        // The reply carries the ping's type in its status word.
        writeMessage(MMSOutgoingMessage(VEXO_Ping, MMS_Ping));
        return true;
    case MMS_Status:
        ServerLog::log("MMSClient.handleCommand: received MMS_Status");
        return true;
    case MMS_PrintString:
        ServerLog::log("MMSClient.handleCommand: received MMS_PrintString");
        logTextParts(message);
        return true;
    default:
        return false;
    }
}

void MMSConnection::dispatch(std::unique_ptr<MMSIncomingMessage> message)
{
    switch (message->getStatus()) {
    case STATUS_REQUEST:
        if (handleCommand(*message))
            ServerLog::flush();  // the session may be idle: nobody else would write these lines out
        else
            addMessage(std::move(message));
        break;
    case STATUS_ACK:
        if (message->getType() == VEXO_GameSpecific) {
            const auto& parts = message->parts();
            // The OR is zero only if all four bytes are zero, so a missing, short or zero code
            // throws, which ends the reader through readerLoop.
            if (parts.empty() || parts[0].size() < 4 ||
                (parts[0][0] | parts[0][1] | parts[0][2] | parts[0][3]) == 0)
                throw MMSException("Game specific reply without a game code");
        }
        addMessage(std::move(message));
        break;
    case STATUS_NAK:
        addMessage(std::move(message));
        break;
    default:
        break;  // any other status reaches nobody
    }
}

void MMSConnection::readerLoop()
{
    try {
        for (;;) {
            // Waiting before the read leaves further frames in the stream instead of piling them
            // up in memory.
            awaitRoom();
            dispatch(std::make_unique<MMSIncomingMessage>(readMessage()));
        }
    } catch (const std::exception& error) {
        // One malformed frame also ends the loop: after it the start of the next frame is unknown.
        handleDisconnect(error);
    }
}

}  // namespace mms
