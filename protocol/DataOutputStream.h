#pragma once

#include "OutputStream.h"

#include <cstddef>
#include <cstdint>

namespace mms {

// Writes big-endian values to a stream.
class DataOutputStream {
public:
    explicit DataOutputStream(OutputStream& out) : out_(out) {}

    void write(const std::uint8_t* data, std::size_t size) { out_.write(data, size); }
    void writeInt(std::int32_t value);
    void flush() { out_.flush(); }

private:
    OutputStream& out_;
};

}  // namespace mms
