#pragma once

#include "platform/ByteStream.h"

#include "MMSIncomingMessage.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zvt {

enum class ReceiveStep {
    WouldBlock,     // wait for the next readable event
    FrameComplete,  // the whole frame is in the buffer
    BadLength,      // the length word cannot be a frame that fits the buffer
    LengthFailed,   // the transport failed or closed while the length word was read
    ContentFailed,  // ... while the contents were read
};

// Collects one frame at a time from a transport in reads of at most the read chunk, with
// short reads of the length word and of the contents, into one fixed buffer.
class FrameReceiver {
public:
    static constexpr std::size_t kBufferSize = 32768;
    static constexpr std::size_t kReadChunk = 536;
    static constexpr std::int32_t kLengthSize = 4;

    // True when the length is one this buffer can hold as a frame.
    static bool isValidLength(std::int32_t length);

    // The length word was read elsewhere (the pipe reader); false for an invalid length.
    bool beginWithLength(std::int32_t length);
    // Reads until the frame is complete, the transport would block, or a failure.
    ReceiveStep receive(platform::ByteStream& stream);
    // The complete frame as a message; nothing when its header or parts do not fit its length.
    std::optional<mms::MMSIncomingMessage> message() const;
    // Ready for the next frame's length word.
    void reset();
    bool isWaitingForLength() const { return state_ == State::Length; }
    std::int32_t length() const { return length_; }
    platform::IoResult lastFailure() const { return lastFailure_; }

private:
    enum class State { Length, Contents };

    // Nothing when the length word is in and valid.
    std::optional<ReceiveStep> readLength(platform::ByteStream& stream);
    ReceiveStep readContents(platform::ByteStream& stream);

    std::array<std::uint8_t, kBufferSize> buffer_{};
    std::size_t received_ = 0;
    std::int32_t length_ = 0;
    State state_ = State::Length;
    platform::IoResult lastFailure_;
};

}  // namespace zvt
