#pragma once

#include <cstdint>

namespace zvt {

// Widths of the four borders around an inner area.
struct Insets {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace zvt
