/*
 * Packs bits into bytes from the lowest bit up: 5 in three bits, then 1 in one bit, gives 0x0D.
 */
#include "NogBitWriter.h"

#include "nog/NogCodebook.h"

namespace zvt {

namespace {
constexpr unsigned kByteBits = 8;
}

void NogBitWriter::write(std::uint32_t value, unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        if (bitCount_ % kByteBits == 0)
            bytes_.push_back(0);
        bytes_.back() |= static_cast<std::uint8_t>(((value >> i) & 1U) << (bitCount_ % kByteBits));
        ++bitCount_;
    }
}

// Codewords go out highest bit first, unlike plain values, so a decoder can follow the prefix code
// bit by bit.
void NogBitWriter::writeCode(const NogCodebook& book, std::uint32_t entry)
{
    const unsigned length = book.codeLength(entry);
    const std::uint32_t word = book.codeWord(entry);
    for (unsigned i = length; i-- > 0;)
        write((word >> i) & 1U, 1);
}

}  // namespace zvt
