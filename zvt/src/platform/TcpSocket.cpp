/*
 * Opens a non-blocking IPv4 connection and offers reads, writes and a readiness check that return
 * at once. connect looks the name up, which may wait, and then only starts the connection; poll
 * later shows the outcome as writable or as an error. read and write turn the system's answers
 * into IoResult, with failure telling a mere wait from a real error.
 */
#include "platform/TcpSocket.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zvt::platform {

namespace {

IoResult failure(int error)
{
    if (error == EAGAIN || error == EWOULDBLOCK)
        return {IoStatus::WouldBlock, 0, error};
    return {IoStatus::Failed, 0, error};
}

}  // namespace

std::unique_ptr<TcpSocket> TcpSocket::connect(const std::string& host, std::uint16_t port, int& error)
{
    std::signal(SIGPIPE, SIG_IGN);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int lookup = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (lookup != 0) {
        // Lookup codes are made negative whatever sign the platform gives them, so they cannot be
        // mistaken for errno values, which are positive.
        error = lookup < 0 ? lookup : -lookup;
        return nullptr;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    // From here the object owns fd, so the failure return below closes it.
    std::unique_ptr<TcpSocket> socket(new TcpSocket(fd));
    // EINPROGRESS is the usual answer of a non-blocking connect and counts as success here.
    if (::connect(fd, addresses->ai_addr, addresses->ai_addrlen) != 0 && errno != EINPROGRESS) {
        error = errno;
        return nullptr;
    }
    error = 0;
    return socket;
}

TcpSocket::~TcpSocket()
{
    ::close(fd_);
}

SocketEvents TcpSocket::poll() const
{
    pollfd entry{fd_, POLLIN | POLLOUT, 0};
    SocketEvents events;
    if (::poll(&entry, 1, 0) <= 0)
        return events;
    events.readable = (entry.revents & POLLIN) != 0;
    events.writable = (entry.revents & POLLOUT) != 0;
    events.closed = (entry.revents & (POLLHUP | POLLRDHUP)) != 0;
    if ((entry.revents & POLLERR) != 0) {
        // Reading SO_ERROR also clears it, so a later poll does not report the same error again.
        socklen_t size = sizeof events.error;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &events.error, &size);
    }
    return events;
}

IoResult TcpSocket::read(std::uint8_t* buffer, std::size_t size)
{
    const ssize_t got = ::recv(fd_, buffer, size, 0);
    if (got > 0)
        return {IoStatus::Done, static_cast<std::size_t>(got), 0};
    if (got == 0)
        return {IoStatus::Closed, 0, 0};
    return failure(errno);
}

IoResult TcpSocket::write(const std::uint8_t* data, std::size_t size)
{
    const ssize_t sent = ::send(fd_, data, size, MSG_NOSIGNAL);
    // Done may cover fewer than size bytes; the caller has to send the rest.
    if (sent >= 0)
        return {IoStatus::Done, static_cast<std::size_t>(sent), 0};
    return failure(errno);
}

}  // namespace zvt::platform
