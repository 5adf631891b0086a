#pragma once

#include <cstddef>
#include <cstdint>

namespace mms {

// A sink of bytes. Writes may be buffered until flush; both throw std::system_error on failure.
class OutputStream {
public:
    virtual ~OutputStream() = default;

    virtual void write(const std::uint8_t* data, std::size_t size) = 0;
    virtual void flush() = 0;
};

}  // namespace mms
