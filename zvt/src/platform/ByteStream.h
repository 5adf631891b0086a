#pragma once

#include <cstddef>
#include <cstdint>

namespace zvt::platform {

enum class IoStatus { Done, WouldBlock, Closed, Failed };

// The outcome of one read or write: how many bytes moved, or why none did (error is the
// system's error number for Failed).
struct IoResult {
    IoStatus status = IoStatus::Done;
    std::size_t count = 0;
    int error = 0;
};

// A byte stream to a server: the pipes of the local server, a TCP socket or a TLS session.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual IoResult read(std::uint8_t* buffer, std::size_t size) = 0;
    virtual IoResult write(const std::uint8_t* data, std::size_t size) = 0;
    // Bytes already taken from the transport and waiting inside the stream (TLS records),
    // which no readiness event of the transport announces.
    virtual bool hasBufferedInput() const { return false; }
};

}  // namespace zvt::platform
