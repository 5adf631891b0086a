#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zvt {

// Reads a packet least significant bit first. Past the packet's end every bit is 1, so a
// damaged or short packet still decodes to something and the reader never leaves the packet.
class NogBitReader {
public:
    explicit NogBitReader(std::span<const std::uint8_t> packet);

    std::uint32_t read(unsigned count);  // count <= 32; the first bit read is the lowest
    std::uint32_t peek(unsigned count);
    void skip(unsigned count);

private:
    void refill();

    std::span<const std::uint8_t> packet_;
    std::size_t next_ = 0;
    std::uint64_t bits_ = 0;
    unsigned available_ = 0;
};

}  // namespace zvt
