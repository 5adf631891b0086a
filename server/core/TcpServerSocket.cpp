/*
 * Opens a loopback listener and waits for clients with a time limit. The constructor does all the
 * setup or throws, so an existing object starts out listening; accept reports a timeout or failure
 * as nullptr instead.
 */
#include "TcpServerSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace kelvary {

namespace {

// Reads errno, so it must directly follow the failed call, before anything else can overwrite it.
[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

TcpServerSocket::TcpServerSocket(int port)
{
    // Checked before the cast to 16 bits below, which would turn 65536 into 0 and quietly ask for
    // any free port.
    if (port < 0 || port > 65535)
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "port out of range");
    fd_ = FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd_.valid())
        fail("socket");
    const int yes = 1;
    ::setsockopt(fd_.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0)
        fail("bind");
    if (::listen(fd_.get(), BACKLOG) < 0)
        fail("listen");
    // With port 0 the kernel picks the number during bind, so the real one has to be read back.
    socklen_t length = sizeof address;
    if (::getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&address), &length) < 0)
        fail("getsockname");
    port_ = ntohs(address.sin_port);
}

std::unique_ptr<TcpSocket> TcpServerSocket::accept(int timeoutMs)
{
    pollfd waiting{fd_.get(), POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&waiting, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return nullptr;
    // The close-on-exec flag is requested again because an accepted socket does not inherit it
    // from the listener.
    FileDescriptor client(::accept4(fd_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!client.valid())
        return nullptr;
    return std::make_unique<TcpSocket>(std::move(client));
}

}  // namespace kelvary
