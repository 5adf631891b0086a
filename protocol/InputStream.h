#pragma once

#include <cstddef>
#include <cstdint>

namespace mms {

// A source of bytes: a pipe, a socket or a buffer in memory.
class InputStream {
public:
    virtual ~InputStream() = default;

    // Reads up to `size` bytes; returns how many were read, 0 only at the end of the stream.
    // Throws std::system_error on a read error.
    virtual std::size_t read(std::uint8_t* buffer, std::size_t size) = 0;
};

}  // namespace mms
