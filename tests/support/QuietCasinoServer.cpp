/*
 * Listens on a loopback port and plays a server that greets a client, acknowledges its login and
 * answers nothing else. A background thread accepts one connection at a time and records the type
 * of each complete frame, which received() copies out under the mutex. The waits are short polls
 * that look at the stopping flag, so the destructor can end the thread even when a client stays
 * connected and idle.
 */
#include "QuietCasinoServer.h"

#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr int kPollMs = 100;
constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kTypeOffset = 4;

// Waits for `size` bytes unless the server is stopping or the peer goes.
bool readAll(int fd, std::uint8_t* into, std::size_t size, const std::atomic<bool>& stopping)
{
    while (size > 0) {
        pollfd ready{fd, POLLIN, 0};
        // Tested on each pass, so a stop is noticed within about one poll interval even if no byte
        // arrives.
        if (stopping)
            return false;
        if (::poll(&ready, 1, kPollMs) <= 0)
            continue;
        const ssize_t got = ::read(fd, into, size);
        if (got <= 0)
            return false;
        into += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

std::uint32_t bigEndianWord(const std::uint8_t* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

void sendFrame(int fd, const mms::MMSOutgoingMessage& message)
{
    const mms::Bytes frame = message.toFrame();
    (void)!::write(fd, frame.data(), frame.size());
}

}  // namespace

QuietCasinoServer::QuietCasinoServer()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, which lets the system choose a free one; getsockname then tells which
    // it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no loopback listener");
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses the listener at once, and a failure above must not
    // leave a running thread behind.
    thread_ = std::thread([this] { serve(); });
}

QuietCasinoServer::~QuietCasinoServer()
{
    // The order matters: the flag ends the loops, the join waits for them, and the listener is
    // closed when the thread no longer polls it.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::vector<std::int32_t> QuietCasinoServer::received() const
{
    const std::lock_guard lock(mutex_);
    return received_;
}

void QuietCasinoServer::serve()
{
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        if (::poll(&ready, 1, kPollMs) <= 0)
            continue;
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            continue;
        // The next client is accepted after this conversation ends; until then it waits in the
        // listen queue.
        talk(peer);
        ::close(peer);
    }
}

void QuietCasinoServer::talk(int peer)
{
    std::uint8_t start = 0;
    // One byte of any value opens the conversation, and the Hello goes out after it.
    if (!readAll(peer, &start, 1, stopping_))
        return;
    sendFrame(peer, mms::MMSOutgoingMessage(mms::MMS_Hello, mms::STATUS_REQUEST));
    for (;;) {
        std::vector<std::uint8_t> frame(kLengthSize);
        if (!readAll(peer, frame.data(), kLengthSize, stopping_))
            return;
        const std::uint32_t length = bigEndianWord(frame.data());
        // The smallest length accepted is 8, the length and type words, so the type can be read at
        // offset 4. The upper limit bounds the buffer allocated next.
        if (length < kTypeOffset + kLengthSize || length > 64000)
            return;
        frame.resize(length);
        if (!readAll(peer, frame.data() + kLengthSize, length - kLengthSize, stopping_))
            return;
        const auto type = static_cast<std::int32_t>(bigEndianWord(frame.data() + kTypeOffset));
        {
            const std::lock_guard lock(mutex_);
            // Recorded before the reply is sent, so a test that has seen the login answer will
            // find the login in received().
            received_.push_back(type);
        }
        if (type == mms::VEXO_Login)
            sendFrame(peer, mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_ACK));
    }
}

}  // namespace testing_support
