#pragma once

#include <string>
#include <string_view>

namespace zvt {

// Conversions between the UTF-8 of configuration files and the UTF-16 of component texts,
// lenient as the published Unicode conversion routines are: an unpaired surrogate passes
// through as it is, and a malformed or truncated sequence ends the text.
class UnicodeText {
public:
    static std::u16string toUtf16(std::string_view utf8);
    static std::string toUtf8(std::u16string_view utf16);
};

}  // namespace zvt
