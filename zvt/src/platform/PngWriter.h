#pragma once

#include "platform/PngImage.h"
#include "platform/Surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zvt::platform {

// Encodes PNG images: any layout of PngImage (so that tests can build every kind of file the
// loader meets), and surfaces as RGB screenshots.
class PngWriter {
public:
    // Nothing when the image is inconsistent (sizes, palette) or libpng refuses it.
    static std::optional<std::vector<std::uint8_t>> encode(const PngImage& image);

    // The surface's colour channels as an RGB image; false when the file cannot be written.
    static bool saveSurface(const Surface& surface, const std::string& path);
};

}  // namespace zvt::platform
