#include "base/LineHash.h"

#include <algorithm>
#include <cstddef>

namespace zvt {

namespace {

constexpr std::uint32_t kInitial = 0xDEAD2CEDU;
constexpr std::size_t kBlock = 12;

std::uint32_t shiftRight(std::uint32_t value, int bits)
{
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value) >> bits);
}

void mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c)
{
    a -= b; a -= c; a ^= shiftRight(c, 13);
    b -= c; b -= a; b ^= a << 8;
    c -= a; c -= b; c ^= shiftRight(b, 13);
    a -= b; a -= c; a ^= shiftRight(c, 12);
    b -= c; b -= a; b ^= a << 16;
    c -= a; c -= b; c ^= shiftRight(b, 5);
    a -= b; a -= c; a ^= shiftRight(c, 3);
    b -= c; b -= a; b ^= a << 10;
    c -= a; c -= b; c ^= shiftRight(b, 15);
}

// The byte at `index` as a signed value, moved into its place within a word.
std::uint32_t signedByte(std::span<const std::uint8_t> bytes, std::size_t index, int shift)
{
    const auto value = static_cast<std::int32_t>(static_cast<std::int8_t>(bytes[index]));
    return static_cast<std::uint32_t>(value) << shift;
}

std::uint32_t word(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value += signedByte(bytes, at + i, static_cast<int>(8 * i));
    }
    return value;
}

}  // namespace

std::uint32_t LineHash::of(std::span<const std::uint8_t> bytes)
{
    std::uint32_t a = kInitial;
    std::uint32_t b = kInitial;
    std::uint32_t c = 0;
    std::size_t at = 0;
    for (; bytes.size() - at >= kBlock; at += kBlock) {
        a += word(bytes, at, 4);
        b += word(bytes, at + 4, 4);
        c += word(bytes, at + 8, 4);
        mix(a, b, c);
    }
    c += static_cast<std::uint32_t>(bytes.size());
    const std::size_t tail = bytes.size() - at;
    // The low byte of c holds the length, so the tail's third word starts one byte up.
    a += word(bytes, at, std::min<std::size_t>(tail, 4));
    if (tail > 4) {
        b += word(bytes, at + 4, std::min<std::size_t>(tail - 4, 4));
    }
    for (std::size_t i = 8; i < tail; ++i) {
        c += signedByte(bytes, at + i, static_cast<int>(8 * (i - 7)));
    }
    mix(a, b, c);
    return c;
}

std::uint32_t LineHash::of(std::string_view text)
{
    return of(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zvt
