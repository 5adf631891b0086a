#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tabrina {

// The hash of a manifest line, also used for the main menu's category keys: the twelve-byte
// block hash with both first state words at 0xDEAD2CED and the third at 0, bytes taken as signed
// 8-bit values and right shifts that keep the sign.
class LineHash {
public:
    static std::uint32_t of(std::span<const std::uint8_t> bytes);
    static std::uint32_t of(std::string_view text);
};

}  // namespace tabrina
