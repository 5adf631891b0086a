#pragma once

#include "gui/ImageKind.h"
#include "platform/Surface.h"

#include <cstdint>

namespace zvt {

// Pixels from an image file and how they are to be drawn.
struct DecodedImage {
    platform::Surface surface;
    ImageKind kind = ImageKind::Opaque;
    std::uint32_t key = 0;  // the value of the transparent pixels of a Keyed image
};

}  // namespace zvt
