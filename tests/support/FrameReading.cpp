/*
 * Reads one length-prefixed frame from a source that may deliver it in pieces. receiveFrame
 * fetches the length, checks it, fetches the rest and hands the joined bytes to the message class;
 * readWithin is a descriptor reader that can serve as its source.
 */
#include "FrameReading.h"

#include "DataInputStream.h"
#include "MemoryInput.h"
#include "MessageTypes.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr std::size_t kLengthSize = 4;

}  // namespace

std::vector<unsigned char> readWithin(int fd, std::size_t size, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    std::vector<unsigned char> bytes;
    const auto deadline = Clock::now() + timeout;
    while (bytes.size() < size) {
        // Each pass gets what remains until one fixed deadline, so bytes trickling in do not
        // extend the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{fd, POLLIN, 0};
        // A negative timeout would make poll wait forever. At zero it still reports data that has
        // already arrived.
        if (::poll(&waiting, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0)
            break;
        unsigned char buffer[65536];
        // Asking for no more than is missing leaves the bytes of a following frame in the pipe.
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, size - bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

std::optional<mms::MMSIncomingMessage> receiveFrame(const std::function<std::vector<unsigned char>(std::size_t)>& read)
{
    std::vector<unsigned char> frame = read(kLengthSize);
    if (frame.size() < kLengthSize)
        return std::nullopt;
    const auto length = static_cast<std::int32_t>((std::uint32_t{frame[0]} << 24) | (std::uint32_t{frame[1]} << 16) |
                                                  (std::uint32_t{frame[2]} << 8) | std::uint32_t{frame[3]});
    // The check comes before the subtraction and the read, so a nonsensical length does not become
    // a huge size.
    if (length < mms::MIN_FRAME_LENGTH || length > mms::MAX_FRAME_LENGTH)
        throw std::runtime_error("bad frame length " + std::to_string(length));
    // The length includes its own four bytes: a length of 23 leaves 19 to read.
    const std::size_t restSize = static_cast<std::size_t>(length) - kLengthSize;
    const std::vector<unsigned char> rest = read(restSize);
    if (rest.size() != restSize)
        return std::nullopt;
    // The parser starts at the length field, so the bytes already read must be in front.
    // MemoryInput keeps a reference to this vector, which has to outlive it.
    frame.insert(frame.end(), rest.begin(), rest.end());
    MemoryInput input(frame);
    mms::DataInputStream in(input);
    return mms::MMSIncomingMessage::readFrom(in);
}

}  // namespace testing_support
