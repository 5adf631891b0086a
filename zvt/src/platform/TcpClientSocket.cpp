/*
 * Makes a blocking TCP connection and moves bytes over it until it breaks or another thread shuts
 * it down. connect tries the addresses found for the host in turn and publishes the one that
 * answers in descriptor_, which the send and receive loops test on each turn. descriptor_ and
 * shutDown_ are the state shared with the thread that calls shutdown.
 */
#include "platform/TcpClientSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace zvt::platform {

namespace {

struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

}  // namespace

TcpClientSocket::~TcpClientSocket()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool TcpClientSocket::connect(const std::string& host, std::uint16_t port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return false;
    }
    const std::unique_ptr<addrinfo, AddressListDeleter> list(found);
    for (const addrinfo* address = list.get(); address != nullptr; address = address->ai_next) {
        const int candidate = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (candidate < 0) {
            continue;
        }
        if (::connect(candidate, address->ai_addr, address->ai_addrlen) == 0) {
            // Stored before shutDown_ is tested, while shutdown sets the flag before it reads
            // descriptor_. Whichever thread comes first, at least one sees the other's write, so a
            // shutdown during the connect is not lost.
            descriptor_ = candidate;
            if (shutDown_) {
                shutdown();
                return false;
            }
            return true;
        }
        ::close(candidate);
    }
    return false;
}

bool TcpClientSocket::sendAll(std::span<const std::uint8_t> bytes)
{
    std::size_t sent = 0;
    while (descriptor_ >= 0 && sent < bytes.size()) {
        // send may take only a part: if 600 of 1000 bytes go out, the next turn sends 400 from
        // offset 600. MSG_NOSIGNAL turns a broken connection into an error return instead of
        // SIGPIPE.
        const ssize_t result = ::send(descriptor_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(result);
    }
    return sent == bytes.size();
}

bool TcpClientSocket::receiveExact(std::span<std::uint8_t> bytes)
{
    std::size_t received = 0;
    while (received < bytes.size()) {
        const std::size_t count = receiveSome(bytes.subspan(received));
        if (count == 0) {
            return false;
        }
        received += count;
    }
    return true;
}

std::size_t TcpClientSocket::receiveSome(std::span<std::uint8_t> bytes)
{
    // An empty span gives 0 without a receive, the same value as end of stream, so ask for at
    // least one byte.
    while (descriptor_ >= 0 && !bytes.empty()) {
        const ssize_t result = ::recv(descriptor_, bytes.data(), bytes.size(), 0);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        return result > 0 ? static_cast<std::size_t>(result) : 0;
    }
    return 0;
}

void TcpClientSocket::shutdown()
{
    shutDown_ = true;
    if (descriptor_ >= 0) {
        ::shutdown(descriptor_, SHUT_RDWR);
    }
}

}  // namespace zvt::platform
