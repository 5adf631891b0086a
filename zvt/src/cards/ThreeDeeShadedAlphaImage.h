#pragma once

#include "cards/ThreeDeeImage.h"

#include <array>
#include <string_view>

namespace zvt {

// A 3-D image lit unevenly: each corner has a brightness factor, interpolated with perspective
// across the picture and multiplied into every texel.
class ThreeDeeShadedAlphaImage : public ThreeDeeImage {
public:
    // "ThreeDeeShadedAlphaImage.brightnesses" ("%f,%f,%f") gives corners 0 to 2; corner 3,
    // which has no key, repeats corner 2 so that the lower edge is lit evenly.
    explicit ThreeDeeShadedAlphaImage(std::string_view prefix);

    void paint(Bitmap& bitmap) override;
    const std::array<float, 4>& brightnesses() const { return brightnesses_; }

private:
    std::array<float, 4> brightnesses_{1.0F, 1.0F, 1.0F, 1.0F};
};

}  // namespace zvt
