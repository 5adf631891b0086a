#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace tabrina {

// Orders names without regard to the case of ASCII letters, as module names are compared.
struct CaseInsensitiveLess {
    using is_transparent = void;

    bool operator()(std::string_view a, std::string_view b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }
};

}  // namespace tabrina
