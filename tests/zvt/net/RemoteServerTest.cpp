// Real play against a casino server on the loopback interface, over TLS with a certificate
// made for the test, and over plain TCP.
#include "NetFixture.h"
#include "ScriptedPeer.h"
#include "ThrowingExit.h"
#include "WorkingDirectory.h"

#include "MessageTypes.h"
#include "base/Log.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using nettest::PeerTransport;
using nettest::ScriptedPeer;

// The greeting as a finished frame, which the peer scripts send with sendRaw.
mms::Bytes hello()
{
    mms::MMSOutgoingMessage message(mms::MMS_Hello, mms::STATUS_REQUEST);
    message.writeString(mms::HELLO_TEXT);
    return message.toFrame();
}

// Runs a manager in real play against a ScriptedPeer on a thread of its own. The certificate is
// made once for the suite, because generating its key is slow; everything else is new for each
// test. Socket traffic moves in real time through pumpUntil, while reply time-outs move through
// advance.
class RemoteServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        directory = std::filesystem::temp_directory_path() / ("net_tls_" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        certificate = nettest::makeTestCertificate(directory.string());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(directory); }

    // The path of the local server names no program, since these tests connect over sockets.
    RemoteServerTest() : timers(clock), manager(host, timers, "/nonexistent") {}
    ~RemoteServerTest() override { zvt::ConfigManager::unload("MAIN"); }

    // Call this after the peer exists, because its port is known only then, and before
    // connect("TEST"), whose settings are the MAIN.MMS.TEST entries. Loading comes before
    // initialize so that the manager finds the time-out of 1000 ms.
    void configure(std::uint16_t port, bool tls, bool trustTestCertificate)
    {
        std::string text = "MAIN.MMS.SERVERTIMEOUT=1000\nMAIN.MMS.TEST.host=localhost\nMAIN.MMS.TEST.port=" +
                           std::to_string(port) + "\nMAIN.MMS.TEST.SSL=" + (tls ? "true" : "false") + "\n";
        if (trustTestCertificate)
            text += "MAIN.MMS.TEST.CAFILE=" + certificate.certificate + "\n";
        // Over plain TCP these stand for an installation that allows plain text explicitly.
        if (!tls)
            text += "MAIN.MMS.TEST.ALLOWPLAINTEXT=true\n";
        nettest::loadConfiguration(text);
        manager.initialize();
        manager.setPlayMode(zvt::PlayMode::ForReal);
    }

    // The peer listens as soon as it is built, so port() can go straight into configure. Its
    // destructor waits for the script to return.
    std::unique_ptr<ScriptedPeer> peer(PeerTransport transport, ScriptedPeer::Script script)
    {
        return std::make_unique<ScriptedPeer>(transport, certificate.certificate, certificate.key, std::move(script));
    }

    // Moves the clock in steps of 50 ms with a tick after each, so a timer started again during a
    // tick still falls due at its own time. An amount that is not a multiple of 50 is rounded up:
    // 120 becomes 150.
    void advance(std::int32_t milliseconds)
    {
        for (std::int32_t passed = 0; passed < milliseconds; passed += 50) {
            clock.advance(50);
            timers.tick();
        }
    }

    static inline std::filesystem::path directory;
    static inline nettest::TestCertificate certificate;
    zvt::platform::ManualClock clock;
    zvt::TimerService timers;
    nettest::RecordingHost host;
    zvt::MMSManager manager;
    std::vector<nettest::Received> log;
};

TEST_F(RemoteServerTest, OverTlsTheGreetingAndTheLoginReplyArrive)
{
    // Written on the peer's thread, hence atomic. -1 stands for a login that has not arrived.
    std::atomic<std::int32_t> loginStatus{-1};
    auto server = peer(PeerTransport::Tls, [&](ScriptedPeer::Link& link) {
        link.sendRaw(hello());
        const auto login = link.receiveFrame();
        if (!login)
            return;
        loginStatus = nettest::frameStatus(*login);
        link.send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_ACK));
        link.receiveFrame();
    });
    configure(server->port(), true, true);
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("TEST"));
    EXPECT_FALSE(manager.isConnected()) << "the handshake runs in the main loop's turns";
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return !log.empty(); }));
    EXPECT_EQ(log[0].type, mms::MMS_Hello);
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return log.size() == 2; }));
    EXPECT_EQ(log[1].type, mms::VEXO_Login);
    EXPECT_EQ(log[1].status, mms::STATUS_ACK);
    // The peer stores the status before it sends its reply, and the reply has been logged by now,
    // so the value is set.
    EXPECT_EQ(loginStatus, mms::STATUS_REQUEST);
    EXPECT_TRUE(host.boxes.empty());
    manager.disconnect();
}

// With the time-out at 1000 ms, the checks at 900 and 1100 ms bracket the first box. Retry starts
// the watch again, so 1100 ms later a second box is up; the second answer ends the watch and the
// count stays at 2.
TEST_F(RemoteServerTest, AnUnansweredRequestBringsUpRetryThenCancelEndsTheWatch)
{
    // Reads each request and answers none, until the client hangs up.
    auto server = peer(PeerTransport::Tls, [&](ScriptedPeer::Link& link) {
        link.sendRaw(hello());
        while (link.receiveFrame()) {
        }
    });
    configure(server->port(), true, true);
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("TEST"));
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return !log.empty(); }));
    // Neither the login nor a ping starts the watch.
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    manager.send(mms::MMSOutgoingMessage(mms::MMS_Ping, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    // Three times the time-out, so a watch started by either message would have shown a box.
    advance(3000);
    EXPECT_TRUE(host.boxes.empty());

    // Used up in order, one for each box: retry for the first, then 2, which ends the watch.
    host.answers = {zvt::ConnectionHost::kRetryAnswer, 2};
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    advance(900);
    EXPECT_TRUE(host.boxes.empty());
    advance(200);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, zvt::ConnectionHost::kRetryCancelBox);
    EXPECT_EQ(host.boxes[0].text, "MMS1");
    // The clock stands at about 2200 ms after the request, past the second time-out but short of a
    // third.
    advance(1100);
    EXPECT_EQ(host.boxes.size(), 2u);
    advance(3000);
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.restarts, 0);
    manager.disconnect();
}

// The peer answers each frame with one of the same type and STATUS_ACK.
TEST_F(RemoteServerTest, AnyIncomingFrameCancelsTheWatch)
{
    auto server = peer(PeerTransport::Tls, [&](ScriptedPeer::Link& link) {
        link.sendRaw(hello());
        while (const auto frame = link.receiveFrame())
            link.send(mms::MMSOutgoingMessage(nettest::frameType(*frame), mms::STATUS_ACK));
    });
    configure(server->port(), true, true);
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("TEST"));
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return !log.empty(); }));
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return log.size() == 2; }));
    // The request's time-out would have fallen due within this span if the reply had left the
    // watch running.
    advance(3000);
    EXPECT_TRUE(host.boxes.empty());
    manager.disconnect();
}

// The peer's certificate is self-signed and configure leaves out the CAFILE entry that would make
// it trusted. connect still returns true, because the handshake runs later in the pump; the
// refusal then shows as one box and a restart, with no greeting delivered.
TEST_F(RemoteServerTest, ACertificateThatDoesNotChainToATrustedAuthorityIsRefused)
{
    auto server = peer(PeerTransport::Tls, [](ScriptedPeer::Link& link) { link.sendRaw(hello()); });
    configure(server->port(), true, false);
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("TEST"));
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return host.restarts > 0; }));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(manager.isConnected());
    ASSERT_EQ(host.boxes.size(), 1u);
}

TEST_F(RemoteServerTest, AServerThatClosesBetweenFramesRestartsWithoutAMessageAndMidFrameWithOne)
{
    for (const bool midFrame : {false, true}) {
        // Each pass has a host and a manager of its own, so the restart counted in the first pass
        // cannot satisfy the wait in the second.
        nettest::RecordingHost localHost;
        zvt::MMSManager local(localHost, timers, "/nonexistent");
        auto server = peer(PeerTransport::Tls, [&](ScriptedPeer::Link& link) {
            link.sendRaw(hello());
            // The extra six bytes announce a frame of 40 and then stop, so the close falls inside
            // a frame. Without them it falls right after the greeting.
            if (midFrame)
                link.sendRaw({0, 0, 0, 40, 0, 0});
            link.close();
        });
        configure(server->port(), true, true);
        std::vector<nettest::Received> seen;
        nettest::RecordingListener listener(local, seen, "l");
        ASSERT_TRUE(local.connect("TEST"));
        ASSERT_TRUE(nettest::pumpUntil(local, [&] { return localHost.restarts > 0; }));
        // The greeting alone: the unfinished frame must not reach the listener.
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(localHost.boxes.size(), midFrame ? 1u : 0u);
    }
}

TEST_F(RemoteServerTest, OverPlainTcpTheStartByteGoesFirstAndOnlyPingRequestsAreEchoed)
{
    // Filled on the peer's thread. The test reads it after the frame of type 9 has arrived, which
    // the script sends once its last frame is stored.
    std::vector<std::vector<std::uint8_t>> echoes;
    std::atomic<int> startByte{-1};
    auto server = peer(PeerTransport::Plain, [&](ScriptedPeer::Link& link) {
        // A failed read gives 0, which differs from both the expected 0xFF and the -1 of a script
        // that never ran.
        startByte = link.receiveByte().value_or(0);
        link.sendRaw(hello());
        link.send(mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST).writeInt(77));
        link.send(mms::MMSOutgoingMessage(mms::MMS_Ping, mms::STATUS_ACK));
        link.send(mms::MMSOutgoingMessage(mms::MMS_Ping, mms::STATUS_REQUEST));
        for (int i = 0; i < 2; ++i) {
            if (const auto frame = link.receiveFrame())
                echoes.push_back(*frame);
        }
        // Marks the end of the exchange: when the listener logs type 9, the peer has finished both
        // reads for echoes.
        link.send(mms::MMSOutgoingMessage(9, mms::STATUS_ACK));
        link.receiveFrame();
    });
    configure(server->port(), false, false);
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("TEST"));
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return !log.empty() && log.back().type == 9; }));
    EXPECT_EQ(startByte, 0xFF);
    // The greeting, three pings and the closing frame: pings are delivered to listeners whether
    // they are echoed or not.
    ASSERT_EQ(log.size(), 5u);
    // The peer sent this ping as a request; the listener sees the status already changed to that
    // of the answer.
    EXPECT_EQ(log[1].status, mms::STATUS_ACK);
    EXPECT_EQ(log[1].parts, (std::vector<mms::Bytes>{{0, 0, 0, 77}}));
    ASSERT_EQ(echoes.size(), 2u);
    EXPECT_EQ(nettest::frameType(echoes[0]), mms::VEXO_Ping);
    EXPECT_EQ(nettest::frameStatus(echoes[0]), mms::STATUS_ACK);
    // 16 bytes of header, 4 of part length and 4 for the word 77, so the echo carries the
    // request's part back.
    EXPECT_EQ(echoes[0].size(), 24u);
    EXPECT_EQ(nettest::frameType(echoes[1]), mms::MMS_Ping);
    EXPECT_EQ(nettest::frameStatus(echoes[1]), mms::STATUS_ACK);
    manager.disconnect();
}

// The login would travel in the clear: without TLS the connect is refused before any socket is
// made, unless the configuration allows plain text explicitly; the log says which.
TEST_F(RemoteServerTest, PlainTcpIsRefusedUnlessTheConfigurationAllowsItExplicitly)
{
    struct Case {
        const char* allowance;
        bool allowed;
    };
    // Among these, just the value "true" under the connection's own name lets plain TCP through.
    // "yes" does not count, nor does a permission given to REAL when TEST is being connected.
    const Case cases[] = {
        {"", false},
        {"MAIN.MMS.TEST.ALLOWPLAINTEXT=false\n", false},
        {"MAIN.MMS.TEST.ALLOWPLAINTEXT=yes\n", false},
        {"MAIN.MMS.REAL.ALLOWPLAINTEXT=true\n", false},
        {"MAIN.MMS.TEST.ALLOWPLAINTEXT=true\n", true},
    };
    // Turns the exit of a fatal report into a FatalReported exception, so that a refused connect
    // can be checked without ending the test program.
    zvt_test::ThrowingExit throwing;
    zvt::Log::setExitHandler(&throwing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowance);
        // Each case gets a directory of its own, made before the log is opened, so the searches
        // below cannot find lines from an earlier case.
        const zvt_test::WorkingDirectory directory;
        zvt::Log::initialize();
        std::atomic<bool> reached{false};
        {
            // The peer lives in this inner block so that its thread is joined before `reached` is
            // checked. In the refused cases nobody connects, and the peer's destructor wakes the
            // waiting accept.
            auto server = peer(PeerTransport::Plain, [&](ScriptedPeer::Link&) { reached = true; });
            nettest::loadConfiguration("MAIN.MMS.TEST.host=localhost\nMAIN.MMS.TEST.port=" +
                                       std::to_string(server->port()) + "\nMAIN.MMS.TEST.SSL=false\n" + c.allowance);
            manager.setPlayMode(zvt::PlayMode::ForReal);
            if (c.allowed) {
                EXPECT_TRUE(manager.connect("TEST"));
                // connect returns before the connection is up, so the manager is pumped until the
                // peer has accepted it and run its script.
                EXPECT_TRUE(nettest::pumpUntil(manager, [&] { return reached.load(); }));
                manager.disconnect();
            } else {
                EXPECT_THROW(manager.connect("TEST"), zvt_test::FatalReported);
            }
        }
        // The log is closed first so that its text is complete when the file is read.
        zvt::Log::closeLog();
        // Removes this case's allowance, which would otherwise still be in the store for the next
        // one.
        zvt::ConfigManager::unload("MAIN");
        const std::string log = directory.read(zvt::Log::kFileName);
        EXPECT_EQ(reached, c.allowed);
        EXPECT_EQ(log.find("Real play without SSL is refused: 'MAIN.MMS.TEST.SSL' is off") != std::string::npos,
                  !c.allowed)
            << log;
        EXPECT_EQ(log.find("Real play over plain TCP to localhost") != std::string::npos, c.allowed) << log;
    }
    // `throwing` is a local object, so the log must not keep a pointer to it after the test.
    zvt::Log::setExitHandler(nullptr);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(RemoteServerTest, ARefusedConnectTellsThePlayerAndPostsTheConnectFailedEvent)
{
    // Lets a peer pick a free port and then destroys it, which leaves a port number nobody listens
    // on.
    std::uint16_t closedPort = 0;
    {
        auto server = peer(PeerTransport::Plain, [](ScriptedPeer::Link&) {});
        closedPort = server->port();
    }
    configure(closedPort, false, false);
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("TEST"));
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return !log.empty(); }));
    // The manager makes this event itself and delivers it through the same listeners as messages
    // from a server.
    EXPECT_EQ(log[0].type, zvt::MMSManager::kLocalEventType);
    ASSERT_EQ(log[0].parts.size(), 1u);
    std::int32_t code = 0;
    // The code is stored in the machine's own byte order, not big-endian as in frames, so it is
    // copied out instead of read with wordAt.
    std::memcpy(&code, log[0].parts[0].data(), sizeof code);
    EXPECT_EQ(code, zvt::MMSManager::kConnectFailedEvent);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "MMS4");
    // A connect that fails leaves the client running, unlike the loss of a connection already
    // made.
    EXPECT_EQ(host.restarts, 0);
}

}  // namespace
