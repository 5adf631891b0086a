#pragma once

#include "platform/Surface.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zvt::platform {

// Decodes one JPEG image held in memory into opaque pixels (alpha 255). Truncated, corrupt or
// unsupported data, and images beyond the surface limits, give nothing: a decoder warning
// (such as data ending early) counts as failure, since the pixels would be made up.
class JpegReader {
public:
    static std::optional<Surface> read(std::span<const std::uint8_t> bytes);
};

}  // namespace zvt::platform
