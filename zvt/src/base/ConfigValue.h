#pragma once

#include "base/Color.h"
#include "base/Fixed.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zvt {

// Conversions of configuration texts. Texts are written by people, so every text converts to
// something: what does not parse reads as 0, never as an error.
class ConfigValue {
public:
    // The leading decimal integer: blanks skipped, optional sign, up to the first non-digit;
    // 0 without digits. Values beyond 32 bits saturate.
    static std::int32_t toInt(std::string_view text);

    // "true" and "false" in any case; otherwise whether toInt is non-zero.
    static bool toBool(std::string_view text);

    // The leading decimal floating-point number; 0 without one or beyond the float range.
    static float toFloat(std::string_view text);

    // toFloat times 65536, truncated toward zero; saturates, and NaN reads as 0.
    static Fixed toFixed(std::string_view text);

    // Reads "x,y,z" (blanks allowed before each number). Components that the text does not
    // reach, because it is shorter or stops parsing, keep their previous value.
    static void readFixedTriple(std::string_view text, FixedTriple& triple);

    // One hexadecimal number (an optional 0x, at most 32 bits, saturating). RRGGBB is opaque;
    // AARRGGBB keeps its alpha, except that alpha 00 also reads as opaque. Nothing when the text
    // does not begin with a hexadecimal digit.
    static std::optional<Color> toColor(std::string_view text);
};

}  // namespace zvt
