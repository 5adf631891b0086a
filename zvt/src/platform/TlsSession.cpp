/*
 * Runs the client side of a TLS connection with OpenSSL over a socket that the caller connected
 * and still owns. create sets up the certificate and host checks, handshake is called until it no
 * longer returns InProgress, and read and write then carry the data. Both pass their outcome
 * through result, which maps OpenSSL's answers to IoResult values.
 */
#include "platform/TlsSession.h"

#include <cerrno>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace zvt::platform {

struct TlsSession::Handles {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{nullptr, &SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> session{nullptr, &SSL_free};
};

std::unique_ptr<TlsSession> TlsSession::create(int socketFd, const std::string& host, const std::string& extraCaFile)
{
    auto handles = std::make_unique<Handles>();
    handles->context.reset(SSL_CTX_new(TLS_client_method()));
    SSL_CTX* context = handles->context.get();
    if (context == nullptr || SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) != 1 ||
        SSL_CTX_set_default_verify_paths(context) != 1)
        return nullptr;
    if (!extraCaFile.empty() && SSL_CTX_load_verify_locations(context, extraCaFile.c_str(), nullptr) != 1)
        return nullptr;
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    handles->session.reset(SSL_new(context));
    SSL* session = handles->session.get();
    // SSL_set_fd leaves closing the socket to the caller. The host name is set twice: once to tell
    // the server which name is wanted, once to have its certificate checked against that name.
    if (session == nullptr || SSL_set_fd(session, socketFd) != 1 ||
        SSL_set_tlsext_host_name(session, host.c_str()) != 1 || SSL_set1_host(session, host.c_str()) != 1)
        return nullptr;
    SSL_set_connect_state(session);
    return std::unique_ptr<TlsSession>(new TlsSession(std::move(handles)));
}

TlsSession::TlsSession(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

TlsSession::~TlsSession() = default;

HandshakeState TlsSession::handshake()
{
    // SSL_get_error also looks at this thread's error queue, where an old entry could make a mere
    // wait look like a failure.
    ERR_clear_error();
    const int returned = SSL_do_handshake(handles_->session.get());
    if (returned == 1)
        return HandshakeState::Done;
    const int error = SSL_get_error(handles_->session.get(), returned);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
        return HandshakeState::InProgress;
    return HandshakeState::Failed;
}

IoResult TlsSession::result(int returned)
{
    if (returned > 0)
        return {IoStatus::Done, static_cast<std::size_t>(returned), 0};
    switch (SSL_get_error(handles_->session.get(), returned)) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return {IoStatus::WouldBlock, 0, EWOULDBLOCK};
    case SSL_ERROR_ZERO_RETURN:
        return {IoStatus::Closed, 0, 0};
    case SSL_ERROR_SYSCALL:
        // With errno still 0 the transport gave no error of its own, so this counts as a close.
        // read and write set errno to 0 beforehand for this test.
        return {errno == 0 ? IoStatus::Closed : IoStatus::Failed, 0, errno};
    default:
        return {IoStatus::Failed, 0, EPROTO};
    }
}

IoResult TlsSession::read(std::uint8_t* buffer, std::size_t size)
{
    ERR_clear_error();
    errno = 0;
    return result(SSL_read(handles_->session.get(), buffer, static_cast<int>(size)));
}

IoResult TlsSession::write(const std::uint8_t* data, std::size_t size)
{
    ERR_clear_error();
    errno = 0;
    // After WouldBlock, OpenSSL expects the same data to be offered again in the next write.
    return result(SSL_write(handles_->session.get(), data, static_cast<int>(size)));
}

bool TlsSession::hasBufferedInput() const
{
    // These bytes have already left the socket, so polling the descriptor would not announce them.
    return SSL_pending(handles_->session.get()) > 0;
}

void TlsSession::shutdown()
{
    SSL_shutdown(handles_->session.get());
}

}  // namespace zvt::platform
