// Kelvary on a loopback TCP port with a port file.
#include "ChildProcess.h"
#include "FileDescriptor.h"
#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using kelvary::FileDescriptor;
using testing_support::ChildProcess;
using testing_support::runtimePath;

namespace {

// Waits for the port file and returns the port in it, or -1.
int waitForPortFile(const std::string& path, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(path, std::ios::binary);
        unsigned char bytes[2];
        if (in.read(reinterpret_cast<char*>(bytes), 2))
            return bytes[0] + 256 * bytes[1];
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

FileDescriptor connectTo(int port)
{
    FileDescriptor fd(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return FileDescriptor();
    return fd;
}

// Reads up to `size` bytes from a socket within `timeout`.
std::vector<unsigned char> readSome(int fd, std::size_t size, std::chrono::milliseconds timeout)
{
    std::vector<unsigned char> bytes;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (bytes.size() < size) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            break;
        unsigned char buffer[256];
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, size - bytes.size()));
        if (got <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

}  // namespace

TEST(KelvaryTcp, WritesThePortAfterTheAcceptAndServesOneClientOnly)
{
    for (const std::string portArgument : {"0", "-1"}) {
        const std::string portFile = ::testing::TempDir() + "kelvary-port-" + portArgument;
        const std::string log = ::testing::TempDir() + "kelvary-tcp.log";
        std::remove(portFile.c_str());
        ChildProcess kelvary(runtimePath("kelvary"), {portArgument, portFile});

        // The listening line on the log stream names the port; the file waits for the client.
        std::string ready;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (ready.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            const auto byte = kelvary.read(1, 100ms);
            ready.insert(ready.end(), byte.begin(), byte.end());
        }
        const std::string prefix = "Server is ready and waiting on port: ";
        ASSERT_EQ(ready.rfind(prefix, 0), 0u) << ready;
        const int port = std::stoi(ready.substr(prefix.size()));
        EXPECT_GT(port, 0);
        EXPECT_EQ(waitForPortFile(portFile, 200ms), -1) << "no port file before a client connected";

        FileDescriptor first = connectTo(port);
        ASSERT_TRUE(first.valid());
        EXPECT_EQ(waitForPortFile(portFile, 5s), port) << "low byte first";
        const unsigned char start = mms::START_BYTE;
        ASSERT_EQ(::write(first.get(), &start, 1), 1);
        EXPECT_EQ(readSome(first.get(), 47, 5s).size(), 47u) << "the Hello frame";

        FileDescriptor second = connectTo(port);
        if (second.valid()) {
            ASSERT_EQ(::write(second.get(), &start, 1), 1);
            EXPECT_TRUE(readSome(second.get(), 1, 300ms).empty()) << "a second client is never served";
        }

        const auto ping = mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST).toFrame();
        ASSERT_EQ(::write(first.get(), ping.data(), ping.size()), static_cast<ssize_t>(ping.size()));
        EXPECT_EQ(readSome(first.get(), 16, 5s).size(), 16u) << "the first client is still served";

        first.reset();
        EXPECT_EQ(kelvary.waitForExit(5s), 0);
    }
}

TEST(KelvaryTcp, RefusesABadPortArgument)
{
    for (const std::string argument : {"abc", "12x", "", "99999999999", "70000"}) {
        ChildProcess kelvary(runtimePath("kelvary"), {argument});
        const auto code = kelvary.waitForExit(5s);
        ASSERT_TRUE(code) << argument;
        EXPECT_NE(*code, 0) << argument;
    }
}
