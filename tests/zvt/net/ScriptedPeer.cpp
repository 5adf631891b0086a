/*
 * Plays the server's side of a connection: it listens on a loopback port, accepts one client on
 * its own thread, completes the TLS handshake if asked to, and hands the link to the test's
 * script. The script then reads and writes with blocking calls, through OpenSSL when the link has
 * an SSL object and on the bare socket otherwise. The constructor finishes all setup before
 * starting the thread, and the destructor joins it before freeing what it uses. The link stays
 * open after the script returns, until the destructor or the script itself closes it.
 */
#include "ScriptedPeer.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace nettest {

namespace {

std::int32_t wordOf(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes.at(at)) << 24 | bytes.at(at + 1) << 16 |
                                     bytes.at(at + 2) << 8 | bytes.at(at + 3));
}

}  // namespace

// Loops because one call may take just part of the bytes. On a plain socket MSG_NOSIGNAL turns a
// client that has gone into a false result instead of a SIGPIPE that would end the test program.
bool ScriptedPeer::Link::sendRaw(const std::vector<std::uint8_t>& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const long n = ssl_ != nullptr ? SSL_write(ssl_, bytes.data() + sent, static_cast<int>(bytes.size() - sent))
                                       : ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Blocks until all of `size` has come. An orderly close and an error both give false, and bytes
// already read are then lost to the caller.
bool ScriptedPeer::Link::readExactly(std::uint8_t* into, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const long n = ssl_ != nullptr ? SSL_read(ssl_, into + got, static_cast<int>(size - got))
                                       : ::recv(fd_, into + got, size - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ScriptedPeer::Link::receiveFrame()
{
    std::vector<std::uint8_t> frame(4);
    if (!readExactly(frame.data(), 4))
        return std::nullopt;
    const std::int32_t length = wordOf(frame, 0);
    // The length counts its own four bytes, so an empty frame has 16 and a frame of 24 leaves 20
    // to read. The bounds are checked before the resize, so a bad length cannot ask for a huge
    // buffer.
    if (length < 16 || length > (1 << 20))
        return std::nullopt;
    frame.resize(static_cast<std::size_t>(length));
    if (!readExactly(frame.data() + 4, frame.size() - 4))
        return std::nullopt;
    return frame;
}

std::optional<std::uint8_t> ScriptedPeer::Link::receiveByte()
{
    std::uint8_t byte = 0;
    if (!readExactly(&byte, 1))
        return std::nullopt;
    return byte;
}

// The TLS close goes out while the socket is still open, then the socket is closed. Both members
// are reset, so the destructor's call after a script has closed the link does nothing.
void ScriptedPeer::Link::close()
{
    if (ssl_ != nullptr) {
        SSL_shutdown(ssl_);
        SSL_free(ssl_);
        ssl_ = nullptr;
    }
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

ScriptedPeer::ScriptedPeer(PeerTransport transport, const std::string& certificate, const std::string& key,
                           Script script)
    : script_(std::move(script))
{
    // The port in the address stays 0, so the system picks a free one and getsockname reads it
    // back for port(). Parallel tests therefore do not compete for a fixed number.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    port_ = ntohs(address.sin_port);
    if (transport == PeerTransport::Tls) {
        context_ = SSL_CTX_new(TLS_server_method());
        if (SSL_CTX_use_certificate_file(context_, certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(context_, key.c_str(), SSL_FILETYPE_PEM) != 1)
            throw std::runtime_error("cannot load the test certificate");
    }
    // Started last, because run uses the listening socket and the TLS context.
    thread_ = std::thread([this, transport] { run(transport); });
}

// Shutting the listener down wakes a thread still waiting in accept. The join comes before the
// closes because the thread uses the link, the listener and the context. It waits for the script,
// so a script blocked in a read needs the client to hang up first.
ScriptedPeer::~ScriptedPeer()
{
    ::shutdown(listener_, SHUT_RDWR);
    join();
    link_.close();
    ::close(listener_);
    if (context_ != nullptr)
        SSL_CTX_free(context_);
}

void ScriptedPeer::join()
{
    if (thread_.joinable())
        thread_.join();
}

void ScriptedPeer::run(PeerTransport transport)
{
    link_.fd_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    // Reached when the destructor shuts the listener down before a client came; the script is then
    // not run.
    if (link_.fd_ < 0)
        return;
    if (transport == PeerTransport::Tls) {
        link_.ssl_ = SSL_new(context_);
        SSL_set_fd(link_.ssl_, link_.fd_);
        // A client that refuses the certificate can make the handshake fail here, and the script
        // is skipped.
        if (SSL_accept(link_.ssl_) != 1) {
            link_.close();
            return;
        }
    }
    script_(link_);
}

// Makes a self-signed certificate for localhost, the host name the tests connect to. Being its own
// issuer, the same file also serves as the CAFILE that makes it trusted. The key is left
// unencrypted so that it loads without a passphrase.
TestCertificate makeTestCertificate(const std::string& directory)
{
    TestCertificate made{directory + "/server.pem", directory + "/server.key"};
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
                                "-addext subjectAltName=DNS:localhost -keyout " +
                                made.key + " -out " + made.certificate + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl could not make the test certificate");
    return made;
}

// The type is the second word of a frame, after the length; the status follows at offset 8.
std::int32_t frameType(const std::vector<std::uint8_t>& frame)
{
    return wordOf(frame, 4);
}

std::int32_t frameStatus(const std::vector<std::uint8_t>& frame)
{
    return wordOf(frame, 8);
}

}  // namespace nettest
