#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace datagen {

// The conversions of a text that the client hands to printf as its format. The client's own
// check refuses what it cannot pass safely; the data set is stricter still and writes each
// format with exactly the arguments its caller gives.
class PrintfFormat {
public:
    // What a conversion takes: %d %i %u %x %X %o %c an Integer, %s a Text, %f %F %e %E %g %G a Real.
    enum class Kind { Integer, Text, Real };

    // The kinds of the conversions of `format` in order ("%%" takes nothing); none when a
    // conversion is one the client refuses ('*', '$', length modifiers, %n, %p, unknown ones)
    // or the text ends inside a conversion.
    static std::optional<std::vector<Kind>> conversions(std::string_view format);

    // True when `format` has exactly the conversions `expected`.
    static bool matches(std::string_view format, const std::vector<Kind>& expected);
};

}  // namespace datagen
