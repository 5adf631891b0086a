#pragma once

#include <string_view>

namespace zvt {

// Opens web addresses from configuration in the desktop's browser.
class LinkOpener {
public:
    // Only http:// and https:// addresses; false for anything else or when no browser starts.
    static bool open(std::string_view address);
    static bool isWebAddress(std::string_view address);
};

}  // namespace zvt
