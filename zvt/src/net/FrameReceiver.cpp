/*
 * Assembles length-prefixed frames from a byte stream that may deliver them in pieces, then splits
 * a complete frame into a message. The position and state survive between calls, so receive can be
 * called again after it would block and goes on where it stopped. After a complete frame the
 * caller takes the message first and then calls reset, which opens the way for the next length
 * word.
 */
#include "net/FrameReceiver.h"

#include "MessageTypes.h"

#include <algorithm>
#include <vector>

namespace zvt {

namespace {

// Bytes 00 00 01 2C give 300. Each byte is widened to unsigned before the shift, so a high first
// byte never shifts into a sign bit; FF FF FF FF gives -1.
std::int32_t bigEndianWord(const std::uint8_t* bytes)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) << 24 |
                                     static_cast<std::uint32_t>(bytes[1]) << 16 |
                                     static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3]);
}

constexpr std::size_t kHeaderSize = 16;

}  // namespace

// The length counts the whole frame, its own 4 bytes included, so 32768 still fits the buffer and
// 32769 does not.
bool FrameReceiver::isValidLength(std::int32_t length)
{
    return length >= mms::MIN_FRAME_LENGTH && static_cast<std::size_t>(length) <= kBufferSize;
}

bool FrameReceiver::beginWithLength(std::int32_t length)
{
    if (!isValidLength(length))
        return false;
    length_ = length;
    // Counts the length word as received even if it was read elsewhere, so the contents start at
    // offset 4 either way. The buffer's first 4 bytes may then be unset; message() does not read
    // them.
    received_ = kLengthSize;
    state_ = State::Contents;
    return true;
}

ReceiveStep FrameReceiver::receive(platform::ByteStream& stream)
{
    if (state_ == State::Length) {
        if (const std::optional<ReceiveStep> stop = readLength(stream))
            return *stop;
    }
    return readContents(stream);
}

std::optional<ReceiveStep> FrameReceiver::readLength(platform::ByteStream& stream)
{
    // If 2 bytes arrive before the stream would block, the next call asks for the other 2.
    while (received_ < kLengthSize) {
        const platform::IoResult result = stream.read(buffer_.data() + received_, kLengthSize - received_);
        if (result.status == platform::IoStatus::WouldBlock)
            return ReceiveStep::WouldBlock;
        if (result.status != platform::IoStatus::Done) {
            lastFailure_ = result;
            return ReceiveStep::LengthFailed;
        }
        received_ += result.count;
    }
    if (!beginWithLength(bigEndianWord(buffer_.data())))
        return ReceiveStep::BadLength;
    return std::nullopt;
}

ReceiveStep FrameReceiver::readContents(platform::ByteStream& stream)
{
    const auto length = static_cast<std::size_t>(length_);
    while (received_ < length) {
        // A 1000-byte frame has 996 bytes left after its length word: reads of at most 536 and
        // then, if that one was full, 460.
        const std::size_t wanted = std::min(length - received_, kReadChunk);
        const platform::IoResult result = stream.read(buffer_.data() + received_, wanted);
        if (result.status == platform::IoStatus::WouldBlock)
            return ReceiveStep::WouldBlock;
        if (result.status != platform::IoStatus::Done) {
            lastFailure_ = result;
            return ReceiveStep::ContentFailed;
        }
        received_ += result.count;
    }
    return ReceiveStep::FrameComplete;
}

// The header is four words: length, type, status and part count. Each part is a size word and its
// bytes, so one part of 3 bytes needs a frame of 16 + 4 + 3 = 23. The parts are copied out, so the
// buffer can be reused afterwards.
std::optional<mms::MMSIncomingMessage> FrameReceiver::message() const
{
    const auto length = static_cast<std::size_t>(length_);
    const std::int32_t type = bigEndianWord(buffer_.data() + 4);
    const std::int32_t status = bigEndianWord(buffer_.data() + 8);
    const std::int32_t count = bigEndianWord(buffer_.data() + 12);
    std::vector<mms::Bytes> parts;
    std::size_t at = kHeaderSize;
    for (std::int32_t i = 0; i < count; ++i) {
        if (length - at < static_cast<std::size_t>(kLengthSize))
            return std::nullopt;
        const std::int32_t size = bigEndianWord(buffer_.data() + at);
        at += kLengthSize;
        // Compared with what is left rather than added to the offset, so a huge size cannot
        // overflow the sum.
        if (size < 0 || static_cast<std::size_t>(size) > length - at)
            return std::nullopt;
        parts.emplace_back(buffer_.begin() + static_cast<std::ptrdiff_t>(at),
                           buffer_.begin() + static_cast<std::ptrdiff_t>(at) + size);
        at += static_cast<std::size_t>(size);
    }
    // A negative count skips the loop and is caught here, as are bytes left over after the last
    // part.
    if (count < 0 || at != length)
        return std::nullopt;
    return mms::MMSIncomingMessage(type, status, std::move(parts));
}

void FrameReceiver::reset()
{
    // The old bytes stay in the buffer; the next frame overwrites them from the start.
    received_ = 0;
    length_ = 0;
    state_ = State::Length;
}

}  // namespace zvt
