// Kelvary over its standard input and output, as the client starts it.
#include "FrameClient.h"
#include "ServerLogFile.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace std::chrono_literals;
using testing_support::ChildProcess;
using testing_support::FrameClient;
using spine::logPath;
using spine::readFile;
using spine::withLog;
using testing_support::rawFrame;

namespace {

}  // namespace

TEST(KelvaryPipe, SaysNothingBeforeTheStartByteThenHello)
{
    FrameClient::Options options;
    options.sendStartByte = false;
    FrameClient client(options);
    EXPECT_TRUE(client.process().silentFor(300ms));

    client.sendRaw({0xFF});
    const std::vector<unsigned char> hello = client.process().read(47, 5s);
    std::vector<unsigned char> expected = {0, 0, 0, 47, 0x80, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 27};
    for (const char c : std::string("Vela MMSServer Version 0.1"))
        expected.push_back(static_cast<unsigned char>(c));
    expected.push_back(0);
    EXPECT_EQ(hello, expected);
}

TEST(KelvaryPipe, AnotherFirstByteIsConsumedWithoutHello)
{
    FrameClient::Options options;
    options.sendStartByte = false;
    FrameClient client(options);
    client.sendRaw({0x00});
    client.send(mms::MMSOutgoingMessage(mms::MMS_Ping, mms::STATUS_REQUEST));
    const auto reply = client.receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->getType(), 1) << "the first frame out is the ping's answer, not a Hello";
}

TEST(KelvaryPipe, AnswersProtocolPingWithItsTypeInTheStatus)
{
    FrameClient client;
    client.send(mms::MMSOutgoingMessage(mms::MMS_Ping, mms::STATUS_REQUEST));
    const auto reply = client.receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->getType(), 1);
    EXPECT_EQ(reply->getStatus(), mms::MMS_Ping);
    EXPECT_EQ(reply->getPartCount(), 0);
}

TEST(KelvaryPipe, DropsUnknownStatusesAndLogsOnlyToStandardError)
{
    FrameClient client(withLog());
    client.send(mms::MMSOutgoingMessage(7, 3));
    client.send(mms::MMSOutgoingMessage(8, mms::STATUS_REQUEST));
    const auto reply = client.receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->getType(), 8) << "the status-3 message reached nobody";
    EXPECT_EQ(reply->getStatus(), mms::STATUS_NAK);
    EXPECT_EQ(reply->getPartCount(), 0);
    EXPECT_TRUE(client.process().silentFor(200ms));

    client.process().closeStdin();
    EXPECT_EQ(client.process().waitForExit(5s), 0);
    const std::string log = readFile(logPath());
    EXPECT_NE(log.find("Retrieved message 8"), std::string::npos) << log;
    EXPECT_EQ(log.find("type=7"), std::string::npos) << log;
}

TEST(KelvaryPipe, EndsWithCodeZeroOnEveryBrokenStream)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"length 15", rawFrame(15, 1, 0, {}), "Impossibly small response packet size (15 bytes)"},
        {"length above the cap", rawFrame(0x7FFFFFF0, 1, 0, {}), "Impossibly large response packet size"},
        {"parts beyond the length", rawFrame(20, 1, 0, {{1, 2, 3, 4}}), "CasinoMMSServer.handleDisconnect: "},
        {"game reply without code", rawFrame(20, 4, 1, {{}}), "Game specific reply without a game code"},
        {"stream ends inside a frame", {0, 0, 0, 40, 0, 0}, "CasinoMMSServer.handleDisconnect: End of data"},
    };
    for (const Case& c : cases) {
        FrameClient client(withLog());
        client.sendRaw(c.bytes);
        client.process().closeStdin();
        EXPECT_EQ(client.process().waitForExit(5s), 0) << c.name;
        const std::string log = readFile(logPath());
        EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << "\n" << log;
    }
}

TEST(KelvaryPipe, EndOfInputEndsTheProcess)
{
    FrameClient client;
    client.process().closeStdin();
    EXPECT_EQ(client.process().waitForExit(5s), 0);
}
