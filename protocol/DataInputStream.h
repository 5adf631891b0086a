#pragma once

#include "InputStream.h"

#include <cstddef>
#include <cstdint>

namespace mms {

// Reads whole big-endian values from a stream, however the stream splits its reads.
class DataInputStream {
public:
    explicit DataInputStream(InputStream& in) : in_(in) {}

    // Fills `buffer` completely; EndOfDataException if the stream ends first.
    void readFully(std::uint8_t* buffer, std::size_t size);
    std::uint8_t readUnsignedByte();
    std::int32_t readInt();

private:
    InputStream& in_;
};

}  // namespace mms
