#pragma once

#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace mms {

// One end of an MMS byte stream: the start handshake, whole frames in and out, the reader
// thread, the library's protocol commands and the dispatch of incoming messages by status.
class MMSConnection {
public:
    // Either stream may be missing; reading or writing without it is an I/O error.
    MMSConnection(InputStream* in, OutputStream* out);
    virtual ~MMSConnection();

    MMSConnection(const MMSConnection&) = delete;
    MMSConnection& operator=(const MMSConnection&) = delete;

    MMSIncomingMessage readMessage();
    void writeMessage(const MMSOutgoingMessage& message);
    // Answers the protocol commands; false for every other type.
    bool handleCommand(MMSIncomingMessage& message);

protected:
    // Starts the reader thread; called by the most derived constructor once the object is whole.
    void startReader();
    // Waits for the reader thread; its input must have ended (or be about to) before this is called.
    void joinReader();

    // Called on the reader thread before it reads each frame: a connection that queues the
    // messages holds the reader back here while its queue is full.
    virtual void awaitRoom() {}
    virtual void addMessage(std::unique_ptr<MMSIncomingMessage> message) = 0;
    // Called once, on the reader thread, when the reader ends on an error or the end of the stream.
    virtual void handleDisconnect(const std::exception& error) = 0;

private:
    void handshake();
    void writeFrame(const MMSOutgoingMessage& message);
    void readerLoop();
    void dispatch(std::unique_ptr<MMSIncomingMessage> message);

    std::optional<DataInputStream> in_;
    std::optional<DataOutputStream> out_;
    std::mutex handshakeMutex_;
    bool started_ = false;
    std::mutex inputMutex_;
    std::mutex outputMutex_;
    std::thread reader_;
};

}  // namespace mms
