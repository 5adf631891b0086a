/*
 * Carries messages between the client and one server, either a local process or a remote socket
 * with or without TLS. connect picks the transport; pumpEvents must then be called repeatedly to
 * advance a remote connection through its stages and to move incoming frames through the receiver
 * to the listeners and handlers. Outgoing frames wait in a queue that is flushed through whichever
 * stream is open. connected_ gates the reading of frames, and lost_ lets a broken connection be
 * reported once until a new one is started.
 */
#include "net/MMSManager.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "base/TimerService.h"
#include "net/ConnectionHost.h"
#include "net/MMSListener.h"
#include "net/SocketErrorText.h"
#include "platform/LocalServerProcess.h"
#include "platform/TcpSocket.h"
#include "platform/TlsSession.h"

#include "MessageTypes.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace zvt {

namespace {

constexpr const char* kSource = "zvt/src/MMSManager";
constexpr const char* kLocalServerArgument = "-";
constexpr std::int32_t kTimeoutTimerId = 0;
constexpr std::int32_t kStartTick = -1;
constexpr std::uint32_t kDisconnectWakeMs = 100;
// After a frame, how long to wait for the reader's next length before leaving it to the next
// pump: frames that arrive together are handled together.
constexpr std::uint32_t kNextLengthWaitMs = 1;
constexpr std::size_t kErrorTextSize = 64;

// The manager built last. The timer callback is static and finds its object through this pointer.
MMSManager* currentManager = nullptr;

std::string configText(std::string_view configuration, std::string_view key, std::string_view fallback)
{
    const char* text = nullptr;
    if (ConfigManager::lookup(configuration, key, &text) && text != nullptr)
        return text;
    return std::string(fallback);
}

// A closed stream is treated as EPIPE, so an orderly close also maps to an error code.
std::int32_t transportCode(const platform::IoResult& result)
{
    return SocketErrorText::codeForErrno(result.status == platform::IoStatus::Closed ? EPIPE : result.error);
}

}  // namespace

MMSManager::MMSManager(ConnectionHost& host, TimerService& timers, std::string localServerProgram)
    : host_(host), timers_(timers), localServerProgram_(std::move(localServerProgram)),
      receiver_(std::make_unique<FrameReceiver>())
{
    currentManager = this;
}

MMSManager::~MMSManager()
{
    cancelServerTimeout();
    closeTransports();
    // A manager built later may have taken over the pointer, which must then stay.
    if (currentManager == this)
        currentManager = nullptr;
}

MMSManager* MMSManager::current()
{
    return currentManager;
}

void MMSManager::initialize()
{
    ConfigManager::getInt("Main", "MMS.SERVERTIMEOUT", serverTimeout_);
    helpAddress_ = configText("Main", "MMS.Help.URL.TEXT", kDefaultHelpAddress);
}

// For a remote mode, true means only that the connection attempt has begun; connected_ turns true
// later, from pumpEvents.
bool MMSManager::connect(std::string_view mode)
{
    receiver_->reset();
    if (mode == kForFunMode)
        return startLocalServer();
    return connectRemote(mode);
}

bool MMSManager::startLocalServer()
{
    useTls_ = false;
    // A local server that is already running is kept; any other open connection is ended first.
    if (connected_ && playMode_ == PlayMode::ForFun)
        return true;
    if (connected_)
        disconnect();
    // In this mode send() starts no server time-out.
    playMode_ = PlayMode::ForFun;
    realLogonDone_ = false;
    lost_ = false;
    local_ = platform::LocalServerProcess::start(localServerProgram_, kLocalServerArgument);
    connected_ = local_ != nullptr;
    return connected_;
}

bool MMSManager::connectRemote(std::string_view mode)
{
    useTls_ = false;
    const std::string prefix = "MAIN.MMS." + std::string(mode);
    const char* host = nullptr;
    if (!ConfigManager::lookup(prefix, "host", &host) || host == nullptr)
        Log::reportFatal(ReportSource(kSource), "Failed to find 'Main.MMS.host' in Main.XML file.");
    std::int32_t port = kDefaultPort;
    // A port such as 70000 does not fit 16 bits and falls back to the default, like a missing one.
    if (!ConfigManager::getInt(prefix, "port", port) || port < 0 || port > UINT16_MAX) {
        Log::reportNonfatal(ReportSource(kSource),
                            "Failed to find 'Main.MMS.port' in Main.XML file. Using Default 5432");
        port = kDefaultPort;
    }
    ConfigManager::getBool(prefix, "SSL", useTls_);
    // The login sends the player's name and password over this link: in the clear only when the
    // configuration allows it explicitly.
    bool plainTextAllowed = false;
    ConfigManager::getBool(prefix, "ALLOWPLAINTEXT", plainTextAllowed);
    if (!useTls_ && !plainTextAllowed)
        Log::reportFatal(ReportSource(kSource),
                         "Real play without SSL is refused: "
                         "'%s.SSL' is off and '%s.ALLOWPLAINTEXT' is not true.",
                         prefix.c_str(), prefix.c_str());
    if (!useTls_)
        Log::logMessage("Real play over plain TCP to %s:%d, as '%s.ALLOWPLAINTEXT' allows: "
                        "the login travels unencrypted.",
                        host, static_cast<int>(port), prefix.c_str());
    const std::string caFile = configText(prefix, "CAFILE", "");
    lost_ = false;
    int error = 0;
    socket_ = platform::TcpSocket::connect(host, static_cast<std::uint16_t>(port), error);
    if (!socket_) {
        // A negative error stands for a failed name lookup; the others are errno values and go
        // through connectionLost.
        if (error < 0) {
            host_.runMessageBox(ConnectionHost::kOkBox, "Host not found - DNS Lookup failed.");
            host_.restartClient();
            return false;
        }
        connectionLost("Error on connect() function.", SocketErrorText::codeForErrno(error));
        return false;
    }
    if (useTls_) {
        tls_ = platform::TlsSession::create(socket_->fd(), host, caFile);
        if (!tls_) {
            connectionLost("Error Getting SSL.", SocketErrorText::kEndCode);
            return false;
        }
    }
    // The socket may still be connecting. pumpRemote waits for it to become writable before
    // anything is sent.
    stage_ = RemoteStage::Connecting;
    return true;
}

void MMSManager::pumpEvents()
{
    if (local_)
        pumpLocal();
    else if (socket_)
        pumpRemote();
}

// The reader announces one length at a time and goes on only after complete(), so each frame must
// be consumed before that call.
void MMSManager::pumpLocal()
{
    platform::FrameLengthChannel& lengths = local_->lengths();
    while (const std::optional<std::int32_t> length = lengths.take()) {
        takeLength(*length);
        // A listener may have disconnected while the frame was dispatched. The channel belongs to
        // local_, so it must not be touched then.
        if (!local_)
            return;
        lengths.complete();
        lengths.waitForActivity(kNextLengthWaitMs);
    }
}

void MMSManager::takeLength(std::int32_t length)
{
    // The frame still has to be drained, or its contents would be taken for the next length word.
    if (!connected_) {
        discardFrame(length);
        return;
    }
    if (!receiver_->beginWithLength(length)) {
        Log::reportNonfatal(ReportSource(kSource), "Invalid packet size: %ld.", static_cast<long>(length));
        connectionLost("Invalid packet size.", SocketErrorText::kEndCode);
        return;
    }
    onReadable();
}

void MMSManager::discardFrame(std::int32_t length)
{
    // The contents follow the length word at once; read them so the reader finds the next one.
    std::array<std::uint8_t, FrameReceiver::kReadChunk> scratch{};
    // The length includes its own word, which the reader has already consumed: a length of 20
    // leaves 16 bytes. Anything below 4 leaves none.
    auto left = static_cast<std::size_t>(std::max(length - FrameReceiver::kLengthSize, 0));
    while (left > 0) {
        const platform::IoResult result = local_->read(scratch.data(), std::min(left, scratch.size()));
        if (result.status != platform::IoStatus::Done)
            return;
        left -= result.count;
    }
}

// Makes one step per call according to the stage. Data is read and written only once the stage is
// Connected.
void MMSManager::pumpRemote()
{
    const platform::SocketEvents events = socket_->poll();
    switch (stage_) {
    case RemoteStage::Idle:
        return;
    case RemoteStage::Connecting:
        if (events.error != 0)
            onConnectFailed(events.error);
        else if (events.writable)
            onConnected();
        return;
    case RemoteStage::Handshaking:
        onHandshake();
        return;
    case RemoteStage::Connected:
        break;
    }
    if (events.error != 0 && events.error != EWOULDBLOCK) {
        // The code is kept in lastError_ and 0 is passed on, which makes connectionLost fall back
        // to the kept one.
        lastError_ = SocketErrorText::codeForErrno(events.error);
        connectionLost("WSAGETSELECTERROR: some sort of error occurred.", 0);
        return;
    }
    // TLS may already hold decrypted bytes that the socket no longer reports as readable; without
    // the second test they would wait for the next network data.
    if (events.readable || (tls_ && tls_->hasBufferedInput()))
        onReadable();
    // connected_ is tested again because reading may have ended the connection just before.
    if (connected_ && events.writable && !queue_.empty())
        flush();
}

void MMSManager::onConnected()
{
    // With TLS the connection does not count as connected until the handshake is done; its first
    // step runs right away.
    if (useTls_) {
        stage_ = RemoteStage::Handshaking;
        onHandshake();
        return;
    }
    const platform::IoResult sent = socket_->write(&mms::START_BYTE, 1);
    if (sent.status != platform::IoStatus::Done && sent.status != platform::IoStatus::WouldBlock) {
        connectionLost("Error on send() Start to Server.", transportCode(sent));
        return;
    }
    stage_ = RemoteStage::Connected;
    connected_ = true;
    // Sends what was queued while the connection was being set up; until this stage stream()
    // returns null and flush() leaves the queue alone.
    flush();
}

// Called again on every pump while the handshake is in progress, whether or not the socket
// reported an event.
void MMSManager::onHandshake()
{
    switch (tls_->handshake()) {
    case platform::HandshakeState::InProgress:
        return;
    case platform::HandshakeState::Failed:
        connectionLost("SSL: Failed to connect to server.", SocketErrorText::kEndCode);
        return;
    case platform::HandshakeState::Done:
        stage_ = RemoteStage::Connected;
        connected_ = true;
        flush();
        return;
    }
}

// Unlike connectionLost, this does not restart the client: it shows the box, returns to Idle and
// tells the listeners.
void MMSManager::onConnectFailed(int error)
{
    lastError_ = SocketErrorText::codeForErrno(error);
    host_.runMessageBox(ConnectionHost::kOkBox,
                        configText("ZVT", "GLOBALS.strings.connectFailed.text", "MMS4"));
    // The TLS session was created on the socket's descriptor, so it goes before the socket.
    tls_.reset();
    socket_.reset();
    stage_ = RemoteStage::Idle;
    // Posted last, so a listener that calls connect() from the event finds the old transports
    // gone.
    postLocalEvent(kConnectFailedEvent, {});
}

// The server closed while a length word was awaited, not within a frame's contents, so the client
// restarts without an error box.
void MMSManager::onRemoteClosed()
{
    if (!connected_)
        return;
    connected_ = false;
    host_.restartClient();
}

// Keeps frame handling from nesting. A listener can get back here while its message is being
// delivered; the call then only sets pending_, and the outer call reads again once it has
// finished.
void MMSManager::onReadable()
{
    if (!connected_)
        return;
    if (busy_) {
        pending_ = true;
        return;
    }
    busy_ = true;
    // closeTransports() clears busy_ even when a listener calls it during a dispatch. dispatching_
    // stays set and still blocks a nested read on a new connection.
    if (dispatching_) {
        pending_ = true;
        busy_ = false;
        return;
    }
    receiveFrames();
    busy_ = false;
    // Reads again only between frames. If a frame is half read, the next pump continues it.
    if (receiver_->isWaitingForLength() && pending_ && connected_) {
        pending_ = false;
        onReadable();
    }
}

void MMSManager::receiveFrames()
{
    platform::ByteStream* const from = stream();
    // A pipe frame is announced by the reader one at a time; a socket is read until it would
    // block, which also empties what TLS holds in its buffer.
    const bool oneFrame = local_ != nullptr;
    while (connected_ && from != nullptr) {
        const bool atBoundary = receiver_->isWaitingForLength();
        switch (receiver_->receive(*from)) {
        case ReceiveStep::WouldBlock:
            return;
        case ReceiveStep::BadLength:
            Log::reportNonfatal(ReportSource(kSource), "Invalid packet size: %ld.",
                                static_cast<long>(receiver_->length()));
            connectionLost("Invalid packet size.", SocketErrorText::kEndCode);
            return;
        case ReceiveStep::LengthFailed:
            // A close in this state counts as the server ending the connection; other failures
            // here, and a close within the contents, go to connectionLost.
            if (atBoundary && receiver_->lastFailure().status == platform::IoStatus::Closed) {
                onRemoteClosed();
                return;
            }
            connectionLost("Error on recv() function:\nattempting to get the 4 byte message size.",
                           transportCode(receiver_->lastFailure()));
            return;
        case ReceiveStep::ContentFailed:
            connectionLost("Error on recv() function:\nattempting to get the message contents.",
                           transportCode(receiver_->lastFailure()));
            return;
        case ReceiveStep::FrameComplete: {
            const std::optional<mms::MMSIncomingMessage> message = receiver_->message();
            // The message owns copies of its parts, so the receiver can be reset before dispatch.
            // Listeners then run with it ready for the next length word.
            receiver_->reset();
            if (!message) {
                connectionLost("Malformed frame.", SocketErrorText::kEndCode);
                return;
            }
            dispatching_ = true;
            dispatch(*message);
            dispatching_ = false;
            break;
        }
        }
        // The reader must be told that this frame is done before it announces another, and
        // pumpLocal does that after the return.
        if (oneFrame)
            return;
    }
}

// Any incoming message counts as a sign of life and cancels the server time-out. A ping request is
// answered with the same type and parts but status ACK, and the listeners see it with that status
// too; everything else is delivered unchanged.
void MMSManager::dispatch(const mms::MMSIncomingMessage& message)
{
    cancelServerTimeout();
    const std::int32_t type = message.getType();
    const bool answered = (type == mms::MMS_Ping || type == mms::VEXO_Ping) && message.getStatus() == mms::STATUS_REQUEST;
    if (!answered) {
        postDelivery(message);
        return;
    }
    // The message classes end every part but the last with endPart; the last one stays open.
    mms::MMSOutgoingMessage reply(type, mms::STATUS_ACK);
    const std::vector<mms::Bytes>& parts = message.parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        reply.writeBytes(parts[i]);
        if (i + 1 < parts.size())
            reply.endPart();
    }
    send(reply, ExpectReply::Yes);
    postDelivery(mms::MMSIncomingMessage(type, mms::STATUS_ACK, message.parts()));
}

// Delivers to a copy of the list, since a listener may add or remove others while it handles the
// message. One added meanwhile waits for the next message.
void MMSManager::postDelivery(const mms::MMSIncomingMessage& message)
{
    const std::vector<MMSListener*> listeners = listeners_;
    for (MMSListener* listener : listeners) {
        // If listener A destroys listener B, B is still in the copy but no longer in listeners_,
        // so its dead pointer is skipped.
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->handleMMSEvent(message);
    }
    const std::vector<MessageHandler> handlers = handlers_;
    // Handlers are not looked up again: one removed during this delivery is still called for this
    // message.
    for (MessageHandler handler : handlers)
        handler(message);
}

// Empty data adds no part, so a receiver sees just the code word.
void MMSManager::postLocalEvent(std::int32_t code, const mms::Bytes& data)
{
    std::vector<mms::Bytes> parts;
    if (!data.empty())
        parts.push_back(data);
    postLocalEventParts(code, std::move(parts));
}

void MMSManager::postLocalEventParts(std::int32_t code, std::vector<mms::Bytes> parts)
{
    // The code becomes part 0 and shifts the caller's parts up by one: data passed as part 0
    // arrives as part 1.
    parts.insert(parts.begin(), hostOrderWord(code));
    postDelivery(mms::MMSIncomingMessage(kLocalEventType, mms::STATUS_ACK, std::move(parts)));
}

void MMSManager::postLocalMessage(std::int32_t type, std::int32_t status)
{
    postDelivery(mms::MMSIncomingMessage(type, status, {}));
}

// Local events never leave the process, so the word keeps the machine's byte order, unlike the
// big-endian words of a frame. Read it back with readHostOrderWord.
mms::Bytes MMSManager::hostOrderWord(std::int32_t value)
{
    mms::Bytes word(sizeof value);
    std::memcpy(word.data(), &value, sizeof value);
    return word;
}

std::int32_t MMSManager::readHostOrderWord(const mms::Bytes& part)
{
    std::int32_t value = 0;
    // A part of any other size than 4 bytes yields 0, which cannot be told from a stored 0.
    if (part.size() == sizeof value)
        std::memcpy(&value, part.data(), sizeof value);
    return value;
}

// Queues the frame and tries to write it at once; what the transport cannot take yet stays queued.
// The time-out starts only for real play and when a reply is expected, and not for pings and
// logins.
void MMSManager::send(const mms::MMSOutgoingMessage& message, ExpectReply expectReply)
{
    mms::Bytes frame = message.toFrame();
    if (frame.size() > static_cast<std::size_t>(kMaxOutgoingFrame)) {
        Log::reportNonfatal(ReportSource(kSource),
                            "Message for Server (%ld bytes) is too large for the buffer (%ld bytes).",
                            static_cast<long>(frame.size()), static_cast<long>(kMaxOutgoingFrame));
    }
    queue_.push(std::move(frame));
    flush();
    const std::int32_t type = message.getType();
    if (expectReply == ExpectReply::Yes && playMode_ == PlayMode::ForReal && type != mms::MMS_Ping &&
        type != mms::VEXO_Login)
        scheduleServerTimeout();
}

// Null until a remote connection is fully set up, which keeps messages out of the TLS handshake.
platform::ByteStream* MMSManager::stream()
{
    if (local_)
        return local_.get();
    if (stage_ != RemoteStage::Connected)
        return nullptr;
    // Tested before the socket, so that traffic of a TLS connection cannot bypass the encryption.
    if (tls_)
        return tls_.get();
    return socket_.get();
}

void MMSManager::flush()
{
    platform::ByteStream* const to = stream();
    // After a loss nothing more is written, so a broken stream does not raise a second error.
    if (to == nullptr || lost_)
        return;
    const platform::IoResult result = queue_.flush(*to);
    // On WouldBlock the rest stays queued, and pumpRemote tries again when the socket is writable.
    if (result.status == platform::IoStatus::Done || result.status == platform::IoStatus::WouldBlock)
        return;
    const std::int32_t code = transportCode(result);
    std::array<char, kErrorTextSize> text{};
    std::snprintf(text.data(), text.size(), "Error on send() to server. %d\n", static_cast<int>(code));
    connectionLost(text.data(), code);
}

void MMSManager::sendKeepAlive()
{
    // The ping bypasses the queue, so it may go only between two whole frames.
    if (!useTls_ || !connected_ || !tls_ || !queue_.empty())
        return;
    const mms::Bytes ping = mms::MMSOutgoingMessage(mms::MMS_Ping, mms::STATUS_ACK).toFrame();
    const platform::IoResult result = tls_->write(ping.data(), ping.size());
    // -1 in the log means the write did not complete. A failed ping does not end the connection
    // here; that is left to the regular reads and writes.
    const int sent = result.status == platform::IoStatus::Done ? static_cast<int>(result.count) : -1;
    Log::logMessage("sent mms ping - bytes sent = %d\n", sent);
}

void MMSManager::scheduleServerTimeout()
{
    timers_.setFunctionTimer(&MMSManager::serverTimeoutCallback, kTimeoutTimerId, serverTimeout_, 1, 0, 0, 0);
}

void MMSManager::cancelServerTimeout()
{
    // The callback and the id together name the timer, so both must match those given in
    // scheduleServerTimeout.
    timers_.killTimer(&MMSManager::serverTimeoutCallback, kTimeoutTimerId);
}

void MMSManager::serverTimeoutCallback(std::int32_t, std::int32_t tick, std::int32_t lastTick, std::int32_t,
                                       std::int32_t)
{
    // The timer may fire after the manager is gone; the destructor has cleared the pointer then.
    if (currentManager != nullptr)
        currentManager->onServerTimeout(tick, lastTick);
}

void MMSManager::onServerTimeout(std::int32_t tick, std::int32_t lastTick)
{
    // Ignores the start call and the ticks before the last one, so the question is asked once per
    // timer run.
    if (tick == kStartTick || tick != lastTick)
        return;
    const std::int32_t answer = host_.runMessageBox(
        ConnectionHost::kRetryCancelBox, configText("ZVT", "GLOBALS.strings.serverTimeout.text", "MMS1"));
    // Retry waits for another full period. Any other answer, 0 for no box included, leaves the
    // timer off.
    if (answer == ConnectionHost::kRetryAnswer)
        scheduleServerTimeout();
}

// Common end for broken connections: logs the error, tells the player and restarts the client.
void MMSManager::connectionLost(std::string_view text, std::int32_t code)
{
    if (lost_)
        return;
    // Set before the box is shown, so further failures met while it is open return at once.
    // Clearing connected_ also stops the loop in receiveFrames.
    lost_ = true;
    connected_ = false;
    const std::int32_t used = code != 0 ? code : lastError_;
    const std::string what(text);
    Log::reportNonfatal(ReportSource(kSource, ReportSource::Gap::Tight), "%s - %s\n", what.c_str(),
                        SocketErrorText::forCode(used));
    host_.runMessageBox(ConnectionHost::kOkBox,
                        configText("main", "mms.disconnected.text",
                                   "You have been disconnected from the server.  The game must now restart."));
    host_.restartClient();
}

// Ends the connection on purpose. A local server gets a logout and a limited time to finish; a
// remote connection is just shut down.
void MMSManager::disconnect()
{
    realLogonDone_ = false;
    connected_ = false;
    if (local_) {
        // connected_ is already false, but stream() returns the local process regardless, so the
        // logout still goes out.
        send(mms::MMSOutgoingMessage(mms::VEXO_Logout, mms::STATUS_ACK), ExpectReply::No);
        platform::FrameLengthChannel& lengths = local_->lengths();
        // Called from a listener, the frame being dispatched is read already: let the reader go on.
        lengths.complete();
        const auto deadline = std::chrono::steady_clock::now() + platform::LocalServerProcess::kEndGrace;
        // Keeps draining until the reader reports the end. Frames that arrive now are thrown away,
        // yet each must be completed, or the reader would stay waiting and the end would not be
        // seen.
        while (!lengths.ended()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                Log::logMessage("The local server did not end after the logout; ending it.\n");
                local_->kill();
                break;
            }
            // Waits in short steps, so the deadline is checked again even when nothing arrives.
            lengths.waitForActivity(kDisconnectWakeMs);
            if (const std::optional<std::int32_t> length = lengths.take()) {
                discardFrame(*length);
                lengths.complete();
            }
        }
    }
    if (tls_)
        tls_->shutdown();
    closeTransports();
}

// Brings the manager back to its unconnected state. Unsent frames are dropped with the queue, so a
// later connection does not send them.
void MMSManager::closeTransports()
{
    connected_ = false;
    local_.reset();
    // The TLS session works on the socket's descriptor and is released before it.
    tls_.reset();
    socket_.reset();
    stage_ = RemoteStage::Idle;
    queue_.clear();
    receiver_->reset();
    busy_ = false;
    pending_ = false;
}

void MMSManager::shutdown()
{
    // Goes first, so the time-out box cannot come up for a connection that is being ended.
    cancelServerTimeout();
    disconnect();
}

void MMSManager::addListener(MMSListener& listener)
{
    listeners_.push_back(&listener);
}

void MMSManager::removeListener(MMSListener& listener)
{
    // Removes every entry for this listener. During a delivery this also keeps it from being
    // called, since postDelivery looks it up in this list.
    std::erase(listeners_, &listener);
}

void MMSManager::addHandler(MessageHandler handler)
{
    handlers_.push_back(handler);
}

void MMSManager::removeHandler(MessageHandler handler)
{
    // A handler added twice is called twice per message, and one call here removes both entries.
    std::erase(handlers_, handler);
}

}  // namespace zvt
