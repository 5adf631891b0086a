#pragma once

#include "gui/ImageDecoder.h"
#include "gui/ImageKind.h"
#include "platform/Surface.h"

#include <cstdint>
#include <string>

namespace zvt {

// One decoded image, shared by every Bitmap of the same file.
struct ImageData {
    ImageKind kind = ImageKind::Opaque;
    std::int32_t width = 0;
    std::int32_t height = 0;
    platform::Surface surface;  // the null surface when loading failed
    std::int32_t refCount = 1;
    std::uint32_t key = 0;
    std::string fileName;       // upper case for cached images
    DitherRequest dither = DitherRequest::Off;
};

}  // namespace zvt
