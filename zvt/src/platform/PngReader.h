#pragma once

#include "platform/PngImage.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zvt::platform {

// Decodes one PNG image held in memory. Truncated or malformed data, and images beyond the
// surface limits, give nothing; bytes after the image end are ignored.
class PngReader {
public:
    static std::optional<PngImage> read(std::span<const std::uint8_t> bytes);
};

}  // namespace zvt::platform
