#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvary {

// Server texts break into lines at "|" and at line feeds.
class TextLines {
public:
    // The lines of `text`; empty pieces are dropped.
    static std::vector<std::string> split(std::string_view text);
};

}  // namespace kelvary
