#pragma once

#include "MMSMessage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mms {

// The parts of a received message with a read cursor (current part, position within it).
// Reading never runs from one part into the next: nextPart moves on explicitly.
class MMSMessageInputStream {
public:
    explicit MMSMessageInputStream(std::vector<Bytes> parts) : parts_(std::move(parts)) {}

    const std::vector<Bytes>& parts() const { return parts_; }

    // Next byte of the current part as 0..255, or -1 at its end (or past the last part).
    int read();
    std::int8_t readByte();
    std::int16_t readShort();
    std::int32_t readInt();
    void readFully(std::uint8_t* buffer, std::size_t size);
    // Characters up to the zero byte (consumed) or the end of the part; at most maxLength of
    // them are kept, a negative maxLength meaning no limit.
    std::string readString(int maxLength = -1);
    void nextPart();

    std::size_t partIndex() const { return index_; }
    std::size_t position() const { return position_; }

private:
    std::size_t remaining() const;

    std::vector<Bytes> parts_;
    std::size_t index_ = 0;
    std::size_t position_ = 0;
};

}  // namespace mms
