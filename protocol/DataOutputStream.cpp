/*
 * Splits integers into four bytes, highest first, the order DataInputStream::readInt expects.
 */
#include "DataOutputStream.h"

namespace mms {

void DataOutputStream::writeInt(std::int32_t value)
{
    // Shifting the unsigned form keeps the bit pattern: -2 goes out as FF FF FF FE.
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(bits >> 24),
        static_cast<std::uint8_t>(bits >> 16),
        static_cast<std::uint8_t>(bits >> 8),
        static_cast<std::uint8_t>(bits),
    };
    out_.write(bytes, sizeof bytes);
}

}  // namespace mms
