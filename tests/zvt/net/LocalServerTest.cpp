// The connection manager against the real local game server over its pipes, and against
// small scripted stand-ins for the server where a fault has to be provoked.
#include "NetFixture.h"

#include "MessageTypes.h"
#include "platform/LocalServerProcess.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using nettest::Received;

// The balance the bank reply must add up to: the test sums the words at offsets 8 and 12 of the
// reply's first part and compares the total with this.
constexpr std::int32_t kBalanceCents = 500000;

// Sets up a manager for play against a local program, with timers that run on a hand-moved clock
// while the pipes and the child process run in real time. Tests therefore pump or sleep for data,
// and advance the clock for time-outs.
class LocalServerTest : public ::testing::Test {
protected:
    // The program path is a parameter so that a derived fixture can put its own executable in the
    // server's place.
    explicit LocalServerTest(std::string program = std::string(CASINO_RUNTIME_DIR) + "/kelvary")
        : timers(clock), manager(host, timers, std::move(program))
    {
        // The configuration has to be in the store before initialize runs, because the manager
        // takes its time-out from it; serverTimeout() is 1000 afterwards.
        nettest::loadConfiguration("MAIN.MMS.SERVERTIMEOUT=1000\n");
        manager.initialize();
    }
    // The configuration store is shared by the whole process, so its MAIN entries are taken out
    // before the next test loads its own.
    ~LocalServerTest() override { zvt::ConfigManager::unload("MAIN"); }

    // Looks for a logged message of the given type at index `after` or later, pumping for up to
    // five seconds. Pass the log's size from before a request to skip older entries of the same
    // type; with the default 0 an entry already in the log satisfies the wait at once.
    bool waitForType(std::int32_t type, std::size_t after = 0)
    {
        return nettest::pumpUntil(manager, [&] {
            for (std::size_t i = after; i < log.size(); ++i) {
                if (log[i].type == type)
                    return true;
            }
            return false;
        });
    }

    // Sends a bank message of five words, the balance code followed by four zeros, and marks it as
    // one that expects a reply.
    static void balanceRequest(zvt::MMSManager& to)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_ACK);
        request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
        to.send(request, zvt::ExpectReply::Yes);
    }

    // The order of these members matters: timers is built on clock, and manager on host and
    // timers, so each has to be declared after what it refers to.
    zvt::platform::ManualClock clock;
    zvt::TimerService timers;
    nettest::RecordingHost host;
    zvt::MMSManager manager;
    std::vector<Received> log;
};

// recordHandler is a plain function and can capture nothing, so it finds the test's log through
// this pointer. Set it before the handler is added.
std::vector<Received>* handlerLog = nullptr;
void recordHandler(const mms::MMSIncomingMessage& message)
{
    handlerLog->push_back({message.getType(), message.getStatus(), message.parts(), "handler"});
}

// Two listeners and one handler share a log, so each message leaves three entries in a row: first,
// second, handler. The arithmetic on log indexes below rests on that group of three.
TEST_F(LocalServerTest, TheGreetingComesFirstAndEveryMessageReachesTheListenersInOrderThenTheHandlers)
{
    nettest::RecordingListener first(manager, log, "first");
    nettest::RecordingListener second(manager, log, "second");
    handlerLog = &log;
    manager.addHandler(&recordHandler);
    ASSERT_TRUE(manager.connect("FUN"));
    EXPECT_EQ(manager.playMode(), zvt::PlayMode::ForFun);
    ASSERT_TRUE(waitForType(mms::MMS_Hello));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].who, "first");
    EXPECT_EQ(log[1].who, "second");
    EXPECT_EQ(log[2].who, "handler");

    // Three requests queued back to back come back in order.
    const std::size_t before = log.size();
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    balanceRequest(manager);
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    // Starting at `before` leaves the greeting's three entries out of the search. The game list
    // was requested last, so once it is in, the two earlier replies must be there too.
    ASSERT_TRUE(waitForType(mms::VEXO_GameList, before));
    std::vector<std::int32_t> types;
    // A step of three picks one entry per message, the one by the first listener: with before = 3
    // these are the indexes 3, 6 and 9.
    for (std::size_t i = before; i < log.size(); i += 3)
        types.push_back(log[i].type);
    EXPECT_EQ(types, (std::vector<std::int32_t>{mms::VEXO_Login, mms::VEXO_Bank, mms::VEXO_GameList}));
    // One group of three past the login reply, so with before = 3 this is index 6, the first
    // listener's copy of the bank reply.
    const Received& bank = log[before + 3];
    EXPECT_EQ(nettest::wordAt(bank.parts.at(0), 8) + nettest::wordAt(bank.parts.at(0), 12), kBalanceCents);
    // handlerLog points at this fixture's log, so the handler is taken out while that log still
    // exists.
    manager.removeHandler(&recordHandler);
    EXPECT_TRUE(host.boxes.empty());
}

// A connect while the server runs reports success, and a connect after a disconnect has to bring a
// new greeting.
TEST_F(LocalServerTest, ASecondStartWhileRunningStartsNothingAndDisconnectEndsTheServer)
{
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    ASSERT_TRUE(waitForType(mms::MMS_Hello));
    ASSERT_TRUE(manager.connect("FUN"));
    // Frames the server still writes while it closes are read and thrown away.
    balanceRequest(manager);
    // Counted after the send and with no pump before the disconnect, so any growth would come from
    // disconnect itself dispatching frames.
    const std::size_t seen = log.size();
    manager.disconnect();
    EXPECT_FALSE(manager.isConnected());
    EXPECT_EQ(log.size(), seen);
    EXPECT_TRUE(host.boxes.empty());
    // A fresh start after the end works again.
    ASSERT_TRUE(manager.connect("FUN"));
    // The search starts at `seen` because the greeting of the first start is still in the log and
    // would satisfy the wait at once.
    ASSERT_TRUE(waitForType(mms::MMS_Hello, seen));
}

TEST_F(LocalServerTest, PingsFromTheServerAreNotEchoedToTheLocalServerAndItsPingAnswerIsNotAnsweredAgain)
{
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    ASSERT_TRUE(waitForType(mms::MMS_Hello));
    // Kelvary answers an MMS_Ping with a VEXO_Ping whose status is not 0: no echo, so the two
    // programs do not ping each other for ever; a VEXO_Ping request is answered with status 1.
    manager.send(mms::MMSOutgoingMessage(mms::MMS_Ping, mms::STATUS_REQUEST), zvt::ExpectReply::No);
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST), zvt::ExpectReply::No);
    const std::size_t before = log.size();
    // Waits for the two expected answers, then gives a surplus third one 100 ms of real time to
    // arrive before the exact count is checked.
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return log.size() >= before + 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    manager.pumpEvents();
    ASSERT_EQ(log.size(), before + 2);
    EXPECT_EQ(log[before].type, mms::VEXO_Ping);
    // The status is compared with a message type here: the server puts the number of the ping it
    // answers into the status field.
    EXPECT_EQ(log[before].status, mms::MMS_Ping);
    EXPECT_EQ(log[before + 1].type, mms::VEXO_Ping);
    EXPECT_EQ(log[before + 1].status, mms::STATUS_ACK);
}

// The end of the server process is not acted on by the pump. The loss shows when the next send is
// made, and that call itself shows the box and asks for the restart, with no pump in between.
TEST_F(LocalServerTest, AServerThatEndsLeavesTheConnectionUntilTheNextSendWhichRestartsTheClient)
{
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    ASSERT_TRUE(waitForType(mms::MMS_Hello));
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_Logout, mms::STATUS_REQUEST), zvt::ExpectReply::No);
    // Real time for the process to end after the logout, so that the following pump meets a server
    // that is already gone.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    manager.pumpEvents();
    EXPECT_TRUE(manager.isConnected());
    EXPECT_EQ(host.restarts, 0);
    balanceRequest(manager);
    ASSERT_EQ(host.restarts, 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "You have been disconnected from the server.  The game must now restart.");
    // A second loss says nothing more.
    manager.connectionLost("again", 0);
    // The box count stays at 1, so the loss reported by the failed send also covers this later
    // call.
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(LocalServerTest, NoServerTimeOutInForFunPlay)
{
    // Five seconds of play below pass the configured time-out five times over.
    ASSERT_EQ(manager.serverTimeout(), 1000);
    ASSERT_TRUE(manager.connect("FUN"));
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_GameSpecific, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    // 100 steps of 50 ms make 5000 ms on the manual clock. The loop does not call pumpEvents, so
    // it is not a dispatched reply that keeps the box away.
    for (int i = 0; i < 100; ++i) {
        clock.advance(50);
        timers.tick();
    }
    EXPECT_TRUE(host.boxes.empty());
}

// A stand-in server: a shell script that writes the given bytes in pieces.
class ScriptServerTest : public LocalServerTest {
protected:
    // Only the path is handed over here. The file does not exist until the test calls writeScript,
    // which therefore has to come before connect.
    ScriptServerTest() : LocalServerTest(scriptPath()) {}

    // Static because the base class needs the path before this object is built. The process id and
    // the test's name keep parallel runs apart, and within one test the result stays the same, so
    // the constructor, writeScript and the destructor agree on it.
    static std::string scriptPath()
    {
        return (std::filesystem::temp_directory_path() /
                ("net_script_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sh"))
            .string();
    }
    // The script first waits for one byte of input, then runs the body. The closing cat keeps it
    // alive and reading until its input is closed, so the end of the body is not the end of the
    // server.
    void writeScript(const std::string& body)
    {
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk before it is made executable and started.
        std::ofstream(scriptPath()) << "#!/bin/sh\nhead -c 1 >/dev/null\n" << body << "\ncat >/dev/null\n";
        ::chmod(scriptPath().c_str(), 0700);
    }
    ~ScriptServerTest() override { std::filesystem::remove(scriptPath()); }
};

// The 26 bytes arrive as 2 + 5 + 11 + 5 + 3, which cuts the length word, the type word, the part's
// length word and the part's text. 26 is a 16-byte header, 4 bytes of part length and 6 bytes of
// text. The second frame follows the last piece without a pause, so one read may hold the end of
// one frame and the start of the next.
TEST_F(ScriptServerTest, AFrameWrittenInPiecesIsDispatchedOnceWhenItsLastByteArrives)
{
    // length 26, type 4, status 1, one part of 6 bytes "abcde\0"; then an empty frame of type 9
    writeScript("printf '\\000\\000'; sleep 0.05; printf '\\000\\032\\000\\000\\000'; sleep 0.05;"
                "printf '\\004\\000\\000\\000\\001\\000\\000\\000\\001\\000\\000'; sleep 0.05;"
                "printf '\\000\\006abc'; sleep 0.05; printf 'de\\000';"
                "printf '\\000\\000\\000\\020\\000\\000\\000\\011\\000\\000\\000\\000\\000\\000\\000\\000'");
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    ASSERT_TRUE(waitForType(9));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].type, 4);
    EXPECT_EQ(log[0].parts, (std::vector<mms::Bytes>{{'a', 'b', 'c', 'd', 'e', 0}}));
    EXPECT_TRUE(log[1].parts.empty());
    EXPECT_EQ(host.restarts, 0);
}

// The octal bytes 372 and 001 are 250 and 1, so the length reads 250 * 256 + 1 = 64001.
TEST_F(ScriptServerTest, AnOversizedLengthIsALostConnectionAndNothingMoreIsDelivered)
{
    // 64001, then a well-formed frame that must never arrive
    writeScript("printf '\\000\\000\\372\\001';"
                "printf '\\000\\000\\000\\020\\000\\000\\000\\011\\000\\000\\000\\000\\000\\000\\000\\000'");
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return host.restarts > 0; }));
    // The well-formed frame was written right behind the bad length, so this pause and pump would
    // bring it up if the manager still read on.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    manager.pumpEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host.boxes.size(), 1u);
}

// exec puts sleep in the shell's place, so the closing cat of the script is not reached and the
// process that must be ended is the sleep itself.
TEST_F(ScriptServerTest, AServerThatDoesNotEndAfterTheLogoutIsEndedAfterTheGracePeriod)
{
    // Neither reads its input nor closes its output: only a kill ends it.
    writeScript("exec sleep 60");
    ASSERT_TRUE(manager.connect("FUN"));
    const auto start = std::chrono::steady_clock::now();
    manager.disconnect();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(manager.isConnected());
    // The lower bound shows that the server got its whole grace period. The upper one leaves two
    // seconds for a slow machine, far below the 60 seconds the sleep would take.
    EXPECT_GE(took, zvt::platform::LocalServerProcess::kEndGrace);
    EXPECT_LT(took, zvt::platform::LocalServerProcess::kEndGrace + std::chrono::seconds(2));
}

// Type 8 can arrive only if the manager wrote its 16-byte answer, so the wait proves the echo. The
// script sent status 0, yet the listener sees STATUS_ACK: the status is changed before the
// listeners are called.
TEST_F(ScriptServerTest, ServerPingRequestsAreAnsweredWithStatusOneBeforeListenersSeeThem)
{
    // A VEXO_Ping request; the script sends a frame of type 8 only once the 16-byte answer is in.
    writeScript("printf '\\000\\000\\000\\020\\000\\000\\000\\001\\000\\000\\000\\000\\000\\000\\000\\000';"
                "head -c 16 > /dev/null; printf '\\000\\000\\000\\020\\000\\000\\000\\010\\000\\000\\000\\000\\000\\000\\000\\000'");
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    ASSERT_TRUE(waitForType(8));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].type, mms::VEXO_Ping);
    EXPECT_EQ(log[0].status, mms::STATUS_ACK);
}

}  // namespace
