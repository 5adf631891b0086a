#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zvt {

// One horizontal and one vertical bit.
class TextAlignment {
public:
    enum Bit : std::uint32_t { LEFT = 1, CENTER = 2, RIGHT = 4, TOP = 8, MIDDLE = 16, BOTTOM = 32 };

    constexpr TextAlignment() = default;
    constexpr explicit TextAlignment(std::uint32_t bits) : bits_(bits) {}

    constexpr std::uint32_t bits() const { return bits_; }
    constexpr bool has(Bit bit) const { return (bits_ & bit) != 0; }

    // The alignment a configuration value names: it has to begin with one of LEFTTOP,
    // LEFTMIDDLE, LEFTBOTTOM, LEFT, CENTERTOP, ... RIGHT (any case), tried in that order, so
    // "CENTERED" reads as CENTER; LEFT, CENTER and RIGHT alone mean the TOP variant.
    static std::optional<TextAlignment> fromName(std::string_view value);

    friend constexpr bool operator==(TextAlignment, TextAlignment) = default;

private:
    std::uint32_t bits_ = LEFT | TOP;
};

}  // namespace zvt
