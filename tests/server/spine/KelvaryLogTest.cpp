// Kelvary's log is buffered: whatever ends the process, the log still holds the lines of the
// last message it handled.
#include "FrameClient.h"
#include "ServerLogFile.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/ioctl.h>
#include <thread>

using namespace std::chrono_literals;
using testing_support::FrameClient;
using testing_support::rawFrame;
using spine::logPath;
using spine::readFile;
using spine::withLog;

namespace {

// A bank deposit request: its amount names it in the log ("----> DepositRequest <amount>").
std::vector<unsigned char> deposit(std::int32_t amount)
{
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(mms::BANK_DEPOSIT).writeInt(amount).writeInt(0).writeInt(0).writeInt(0);
    return request.toFrame();
}

std::vector<unsigned char> deposits(std::int32_t count)
{
    std::vector<unsigned char> bytes;
    for (std::int32_t amount = 1; amount <= count; ++amount) {
        const auto frame = deposit(amount);
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

bool holdsDeposit(const std::string& log, std::int32_t amount)
{
    return log.find("----> DepositRequest " + std::to_string(amount) + "\n") != std::string::npos &&
           log.find("Sending out bank 2 amount " + std::to_string(amount) + " ") != std::string::npos;
}

// Bytes waiting in a pipe.
int pending(int fd)
{
    int bytes = 0;
    return ::ioctl(fd, FIONREAD, &bytes) == 0 ? bytes : -1;
}

}  // namespace

// Each end comes in the same write as the requests before it, so the process is asked to end
// while the session may still be busy with them.
TEST(KelvaryLog, EveryEndKeepsTheLinesOfTheLastMessage)
{
    constexpr std::int32_t REQUESTS = 3;
    struct End {
        const char* name;
        std::vector<unsigned char> bytes;  // after the requests
        bool closeInput;
        const char* endLine;
    };
    const End ends[] = {
        {"logout", mms::MMSOutgoingMessage(mms::VEXO_Logout, mms::STATUS_REQUEST).toFrame(), false,
         "<-- Logout Message ..about to System.exit(0)\n"},
        {"end of input", {}, true, "CasinoMMSServer.handleDisconnect: End of data\n"},
        {"fatal stream error", rawFrame(15, 1, 0, {}), false,
         "CasinoMMSServer.handleDisconnect: Impossibly small response packet size (15 bytes)\n"},
    };
    for (const End& end : ends) {
        FrameClient client(withLog());
        std::vector<unsigned char> bytes = deposits(REQUESTS);
        bytes.insert(bytes.end(), end.bytes.begin(), end.bytes.end());
        client.sendRaw(bytes);
        if (end.closeInput)
            client.process().closeStdin();
        ASSERT_EQ(client.process().waitForExit(10s), 0) << end.name;

        const std::string log = readFile(logPath());
        for (std::int32_t amount = 1; amount <= REQUESTS; ++amount)
            EXPECT_TRUE(holdsDeposit(log, amount)) << end.name << ": deposit " << amount << "\n" << log;
        EXPECT_NE(log.find(end.endLine), std::string::npos) << end.name << "\n" << log;
    }
}

// A session kept busy by a client that stopped reading never goes idle, so its lines sit in the
// buffer; a termination signal must still write them out.
TEST(KelvaryLog, ASignalWritesOutTheLinesOfABusySession)
{
    constexpr std::int32_t REQUESTS = 400;
    constexpr int PIPE_BYTES = 4096;
    constexpr int REPLY_BYTES = 40;
    FrameClient client(withLog());
    ASSERT_EQ(::fcntl(client.process().stdoutFd(), F_SETPIPE_SZ, PIPE_BYTES), PIPE_BYTES);
    client.sendRaw(deposits(REQUESTS));

    // The session is stuck on a reply once no further one fits.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (pending(client.process().stdoutFd()) <= PIPE_BYTES - REPLY_BYTES) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the replies never filled the pipe";
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(::kill(client.process().pid(), SIGTERM), 0);
    EXPECT_EQ(client.process().waitForExit(10s), 128 + SIGTERM) << "the signal still ends the process";

    std::int32_t lastAnswered = 0;
    while (const auto reply = client.receive(100ms)) {
        mms::MMSIncomingMessage answer = *reply;
        answer.readInt();
        lastAnswered = answer.readInt();
    }
    ASSERT_GE(lastAnswered, (PIPE_BYTES - REPLY_BYTES) / REPLY_BYTES);
    ASSERT_LT(lastAnswered, REQUESTS);
    const std::string log = readFile(logPath());
    for (std::int32_t amount = 1; amount <= lastAnswered; ++amount)
        ASSERT_TRUE(holdsDeposit(log, amount)) << "deposit " << amount << " of " << lastAnswered;
}
