#pragma once

#include "CasinoServerListener.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvary_testing {

// A table's listener for tests that play the table directly and read only its results.
class SilentListener : public kelvary::CasinoServerListener {
public:
    void showNotice(std::string_view) override {}
    void showNotice(const std::vector<std::string>&) override {}
    void balanceChanged(std::int32_t) override {}
};

}  // namespace kelvary_testing
