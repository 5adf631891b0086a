#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace keystest {

// ASCII upper case, as the configuration store compares keys and the client's files compare.
inline std::string upperCase(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

}  // namespace keystest
