/*
 * Keeps a 64-bit window over the packet with the next unread bit lowest, and tops it up after
 * every skip, so at least 57 bits are ready for a peek.
 */
#include "nog/NogBitReader.h"

namespace zvt {

namespace {
constexpr unsigned kWordBits = 64;
constexpr unsigned kByteBits = 8;
}  // namespace

NogBitReader::NogBitReader(std::span<const std::uint8_t> packet) : packet_(packet)
{
    refill();
}

std::uint32_t NogBitReader::peek(unsigned count)
{
    const std::uint64_t mask = (std::uint64_t{1} << count) - 1;
    return static_cast<std::uint32_t>(bits_ & mask);
}

void NogBitReader::skip(unsigned count)
{
    bits_ >>= count;
    available_ -= count;
    refill();
}

std::uint32_t NogBitReader::read(unsigned count)
{
    const std::uint32_t value = peek(count);
    skip(count);
    return value;
}

void NogBitReader::refill()
{
    while (available_ <= kWordBits - kByteBits) {
        if (next_ == packet_.size()) {
            // Only bits from available_ upwards are set: with 8 real bits left, bits 8 to 63
            // become 1.
            bits_ |= ~std::uint64_t{0} << available_;
            available_ = kWordBits;
            return;
        }
        bits_ |= std::uint64_t{packet_[next_++]} << available_;
        available_ += kByteBits;
    }
}

}  // namespace zvt
