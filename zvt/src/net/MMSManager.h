#pragma once

#include "net/ExpectReply.h"
#include "net/FrameReceiver.h"
#include "net/PlayMode.h"
#include "net/SendQueue.h"

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zvt::platform {
class LocalServerProcess;
class TcpSocket;
class TlsSession;
}  // namespace zvt::platform

namespace zvt {

class ConnectionHost;
class MMSListener;
class TimerService;

// The client's one link to a casino server: the local game server started beside the client
// on two pipes (for fun), or a remote server over TCP, normally through TLS (for real). It
// queues and writes frames, reads and dispatches incoming ones to the listeners and then the
// handlers, answers pings, watches the server's answers for real play, and turns every
// transport failure into the disconnected message and a restart of the client.
//
// Main thread only. pumpEvents() is its event sink: the main loop calls it with the window
// messages, so that everything it does happens between two ticks.
class MMSManager {
public:
    using MessageHandler = void (*)(const mms::MMSIncomingMessage& message);

    static constexpr std::int32_t kDefaultServerTimeout = 60000;
    static constexpr std::uint16_t kDefaultPort = 5432;
    static constexpr std::int32_t kMaxOutgoingFrame = 32767;
    static constexpr std::int32_t kLocalEventType = 206;
    static constexpr std::int32_t kConnectFailedEvent = 11;
    static constexpr std::int32_t kKeepAliveLength = 16;
    static constexpr const char* kForFunMode = "FUN";
    static constexpr const char* kDefaultHelpAddress = "https://help.tabrina.invalid/";

    // The local server is the program `localServerProgram`, started with the argument "-".
    MMSManager(ConnectionHost& host, TimerService& timers, std::string localServerProgram);
    ~MMSManager();
    MMSManager(const MMSManager&) = delete;
    MMSManager& operator=(const MMSManager&) = delete;

    // The manager of the process, while one exists.
    static MMSManager* current();

    // Reads the server time-out and the help address of configuration "Main".
    void initialize();
    // "FUN" starts the local server; another name connects to the remote server configured
    // under "MAIN.MMS.<name>". False after a failure (connectionLost has run).
    bool connect(std::string_view mode);
    void send(const mms::MMSOutgoingMessage& message, ExpectReply expectReply);
    // The 16-byte ping, straight through TLS, while a modal box holds the main loop.
    void sendKeepAlive();
    void disconnect();
    void shutdown();
    // Handles what the transports have for the main thread; never waits.
    void pumpEvents();

    void addListener(MMSListener& listener);
    void removeListener(MMSListener& listener);
    void addHandler(MessageHandler handler);
    void removeHandler(MessageHandler handler);
    // A type-206 message (status 1) given to the listeners and handlers at once, never sent:
    // part 0 the code as a 4-byte word in host order, then the data as part 1 when not empty.
    void postLocalEvent(std::int32_t code, const mms::Bytes& data);
    // The same with any number of parts after the code.
    void postLocalEventParts(std::int32_t code, std::vector<mms::Bytes> parts);
    // Any message without parts given to the listeners and handlers at once, never sent (the
    // main menu tells them so that real play has left the casino while the link stays).
    void postLocalMessage(std::int32_t type, std::int32_t status);
    // A 4-byte word in host order, as local events carry their numbers, and back (0 for a part
    // of another size).
    static mms::Bytes hostOrderWord(std::int32_t value);
    static std::int32_t readHostOrderWord(const mms::Bytes& part);
    // Logs, tells the player and restarts the client; only the first call does anything.
    // A code of 0 takes the last transport error.
    void connectionLost(std::string_view text, std::int32_t code);

    bool isConnected() const { return connected_; }
    PlayMode playMode() const { return playMode_; }
    void setPlayMode(PlayMode mode) { playMode_ = mode; }
    bool realLogonDone() const { return realLogonDone_; }
    void setRealLogonDone(bool done) { realLogonDone_ = done; }
    const std::string& helpAddress() const { return helpAddress_; }
    std::int32_t serverTimeout() const { return serverTimeout_; }

private:
    enum class RemoteStage { Idle, Connecting, Handshaking, Connected };

    bool startLocalServer();
    bool connectRemote(std::string_view mode);
    void pumpLocal();
    void pumpRemote();
    void onConnected();
    void onConnectFailed(int error);
    void onHandshake();
    void onRemoteClosed();
    void takeLength(std::int32_t length);
    void discardFrame(std::int32_t length);
    void onReadable();
    void receiveFrames();
    void dispatch(const mms::MMSIncomingMessage& message);
    // To every listener in list order, then every handler.
    void postDelivery(const mms::MMSIncomingMessage& message);
    void flush();
    platform::ByteStream* stream();
    void scheduleServerTimeout();
    void cancelServerTimeout();
    void onServerTimeout(std::int32_t tick, std::int32_t lastTick);
    static void serverTimeoutCallback(std::int32_t id, std::int32_t tick, std::int32_t lastTick,
                                      std::int32_t repetition, std::int32_t lastRepetition);
    void closeTransports();

    ConnectionHost& host_;
    TimerService& timers_;
    std::string localServerProgram_;
    std::int32_t serverTimeout_ = kDefaultServerTimeout;
    std::string helpAddress_ = kDefaultHelpAddress;
    PlayMode playMode_ = PlayMode::ForFun;
    bool realLogonDone_ = false;
    bool connected_ = false;
    bool useTls_ = false;
    bool lost_ = false;
    bool busy_ = false;
    bool pending_ = false;
    bool dispatching_ = false;
    std::int32_t lastError_ = 0;
    RemoteStage stage_ = RemoteStage::Idle;
    std::unique_ptr<platform::LocalServerProcess> local_;
    std::unique_ptr<platform::TcpSocket> socket_;
    std::unique_ptr<platform::TlsSession> tls_;
    std::unique_ptr<FrameReceiver> receiver_;
    SendQueue queue_;
    std::vector<MMSListener*> listeners_;
    std::vector<MessageHandler> handlers_;
};

}  // namespace zvt
