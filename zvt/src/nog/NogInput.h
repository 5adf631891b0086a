#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zvt {

// The bytes of a NOG file as the decoder reads them.
class NogInput {
public:
    virtual ~NogInput() = default;

    // Reads up to buffer.size() bytes; fewer only at the end of the file or on a read error.
    virtual std::size_t read(std::span<std::uint8_t> buffer) = 0;
    // Moves to an offset counted from the start of the file.
    virtual bool seek(std::uint64_t offset) = 0;
};

}  // namespace zvt
