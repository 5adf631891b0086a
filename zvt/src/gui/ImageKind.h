#pragma once

#include <cstdint>

namespace zvt {

// How an image's pixels are drawn: Opaque and Keyed images are copied (Keyed ones skip the
// pixels equal to the key), Alpha images are blended.
enum class ImageKind : std::int32_t { Opaque = 0, Keyed = 1, Alpha = 2 };

}  // namespace zvt
