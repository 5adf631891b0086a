#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvary {

// How a game's rules side reaches the player: notices and balance changes.
class CasinoServerListener {
public:
    virtual ~CasinoServerListener() = default;

    virtual void showNotice(std::string_view text) = 0;
    // Each non-empty text becomes one line of the notice.
    virtual void showNotice(const std::vector<std::string>& texts) = 0;
    virtual void balanceChanged(std::int32_t total) = 0;
};

}  // namespace kelvary
