#pragma once

#include "platform/Point.h"

#include <cstdint>
#include <string_view>

namespace tabrina {

// How the chips leave a layout table when a round is over: the keys
// "GamebarStuff.SLIDINGWINNINGCHIPS.*" below the table's prefix, with each table's defaults.
struct SlideSettings {
    std::int32_t slideOutTime = 0;  // ms
    std::int32_t fadeOutTime = 0;   // ms
    zvt::Point playerHidePoint;     // where won chips go
    zvt::Point dealerHidePoint;     // where lost chips go

    // "slideOutTime", "fadeOutTime", "playerHidePointX"/"Y" and "dealerHidePointX"/"Y";
    // each absent key keeps its default.
    static SlideSettings read(std::string_view prefix, const SlideSettings& defaults);
};

// The placed chips of the two layout tables.
inline constexpr SlideSettings kRouletteChipSlide{750, 800, {300, 400}, {300, 40}};
inline constexpr SlideSettings kSicBoChipSlide{750, 800, {300, 400}, {300, 400}};

}  // namespace tabrina
