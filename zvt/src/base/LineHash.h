#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zvt {

// The hash of a manifest line (the data set generator writes it, the updater checks it), also
// used for the main menu's category keys and for a file's bytes: the twelve-byte
// block hash with both first state words at 0xDEAD2CED and the third at 0, bytes taken as signed
// 8-bit values and right shifts that keep the sign.
class LineHash {
public:
    static std::uint32_t of(std::span<const std::uint8_t> bytes);
    static std::uint32_t of(std::string_view text);
};

}  // namespace zvt
