#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabrina {

// The names of the login screen's links, from the configured list: names separated by commas,
// each trimmed of surrounding blanks and cut to kMaxNameLength; empty names are skipped.
class LoginLinks {
public:
    static constexpr std::size_t kMaxNameLength = 63;
    // The address that enters the casino rather than opening a page.
    static constexpr std::string_view kCasinoAddress = "casino";

    static std::vector<std::string> parse(std::string_view list);
};

}  // namespace tabrina
