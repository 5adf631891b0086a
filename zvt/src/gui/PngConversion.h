#pragma once

#include "gui/DecodedImage.h"
#include "platform/PngImage.h"

#include <optional>

namespace zvt {

// The client's rules for turning each kind of PNG image into pixels, and for applying a grey
// PNG as the alpha mask of an image that has its colours already.
class PngConversion {
public:
    // A pixel that would be opaque black becomes this, so that it never equals the key 0 of
    // the transparent pixels.
    static constexpr std::uint32_t kOpaqueBlack = 0xFF000001U;

    // Palette: alpha below 8 is fully transparent (pixel 0, key 0), from 248 up opaque, in
    // between kept. Grey and RGB: opaque, the transparency colour keyed with alpha 0. RGBA:
    // opaque, keyed (transparent pixels all equal to the first one) or alpha. Nothing when a
    // palette index has no entry.
    static std::optional<DecodedImage> toPixels(const platform::PngImage& image);

    // The grey values become the alpha bytes of `target`; only 0 and 255 make the image keyed
    // (transparent pixels 0, opaque black lifted). Nothing when the mask is not an 8-bit grey
    // image of the target's size.
    static std::optional<ImageKind> applyMask(const platform::PngImage& mask, platform::Surface& target);
};

}  // namespace zvt
