#pragma once

#include "platform/Surface.h"

namespace zvt {

// Reduces each colour channel to 5 bits by error diffusion, for displays of 16 bits or fewer:
// the low 3 bits of each channel are the error; half of it goes to the right neighbour, a
// quarter to the pixel below and the rest to the pixel below-left. Alpha is kept.
class Dither {
public:
    // Images this small are left alone.
    static constexpr std::int64_t kMinPixels = 1024;

    static void apply(platform::Surface& surface);
};

}  // namespace zvt
