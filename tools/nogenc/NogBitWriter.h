#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zvt {

class NogCodebook;

// Builds a packet least significant bit first, the way the decoder reads it.
class NogBitWriter {
public:
    void write(std::uint32_t value, unsigned count);
    void writeCode(const NogCodebook& book, std::uint32_t entry);

    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t bitCount_ = 0;
};

}  // namespace zvt
