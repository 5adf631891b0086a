#include "KelvaryOverTcp.h"
#include "FrameReading.h"

#include "DataInputStream.h"
#include "MessageTypes.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace kelvary_spine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds START_TIMEOUT{10};

// The port of the line "Server is ready and waiting on port: N".
int readPort(testing_support::ChildProcess& process)
{
    std::string line;
    const auto deadline = Clock::now() + START_TIMEOUT;
    while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
        const auto byte = process.read(1, std::chrono::milliseconds(100));
        line.insert(line.end(), byte.begin(), byte.end());
    }
    const std::string prefix = "Server is ready and waiting on port: ";
    if (line.rfind(prefix, 0) != 0)
        throw std::runtime_error("Kelvary did not listen: " + line);
    return std::stoi(line.substr(prefix.size()));
}

int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int receiveBuffer = KelvaryOverTcp::RECEIVE_BUFFER_BYTES;
    const int segment = KelvaryOverTcp::SEGMENT_BYTES;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    ::setsockopt(fd, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw std::runtime_error("cannot connect to Kelvary");
    }
    return fd;
}

}  // namespace

KelvaryOverTcp::KelvaryOverTcp(const std::string& program) : process_(program, {"0"})
{
    socket_ = connectTo(readPort(process_));
    send({mms::START_BYTE});
    const auto hello = receive(START_TIMEOUT);
    if (!hello || hello->getType() != mms::MMS_Hello) {
        ::close(socket_);
        throw std::runtime_error("Kelvary sent no Hello");
    }
    logReader_ = std::thread([fd = process_.stdoutFd()] {
        char buffer[65536];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
    });
}

KelvaryOverTcp::~KelvaryOverTcp()
{
    // The log ends only with the process.
    ::kill(process_.pid(), SIGKILL);
    if (logReader_.joinable())
        logReader_.join();
    if (socket_ >= 0)
        ::close(socket_);
}

void KelvaryOverTcp::send(const std::vector<unsigned char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::send(socket_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            throw std::runtime_error("Kelvary's socket is closed");
        done += static_cast<std::size_t>(wrote);
    }
}

std::vector<unsigned char> KelvaryOverTcp::read(std::size_t size, std::chrono::milliseconds timeout)
{
    return testing_support::readWithin(socket_, size, timeout);
}

std::optional<mms::MMSIncomingMessage> KelvaryOverTcp::receive(std::chrono::milliseconds timeout)
{
    return testing_support::receiveFrame([&](std::size_t size) { return read(size, timeout); });
}

}  // namespace kelvary_spine
