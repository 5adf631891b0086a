#pragma once

#include "base/Fixed.h"
#include "base/ThreeDeePosition.h"
#include "cards/ThreeDeeTransform.h"
#include "platform/Point.h"

#include <memory>
#include <string_view>

namespace zvt {

class Bitmap;

// Where a world is seen from: an eye placement, a perspective scale, the screen offset of the
// world's origin and a background picture. Copies share the background.
class ThreeDeeViewpoint {
public:
    static constexpr Fixed kDefaultZscale = 120 * kFixedOne;

    // The keys below "<prefix>.ThreeDeeViewpoint".
    explicit ThreeDeeViewpoint(std::string_view prefix);

    const Bitmap& background() const;
    const ThreeDeePosition& eye() const { return eye_; }
    Point offset() const { return offset_; }
    Fixed zscale() const { return zscale_; }
    ThreeDeeTransform viewTransform() const { return ThreeDeeTransform::view(eye_, zscale_); }

private:
    std::shared_ptr<Bitmap> background_;
    ThreeDeePosition eye_;
    Point offset_;
    Fixed zscale_ = kDefaultZscale;
};

}  // namespace zvt
