#pragma once

#include "gui/Component.h"

#include <memory>
#include <string_view>

namespace zvt {

class Bitmap;
class CompoundBitmap;

// A picture the size of its image: a nine-piece one when "<prefix>.CompoundBitmap" exists,
// else a plain bitmap from the prefix. It is hit only where the picture is opaque. An overlay
// picture, when given, is drawn at its own size at the top left before the picture, so a
// picture with transparent parts shows it through them.
class Picture : public Component {
public:
    explicit Picture(std::string_view prefix);
    ~Picture() override;

    void setPicture(std::string_view prefix);
    // The overlay from the prefix; none takes it away.
    void setOverlay(std::string_view prefix);
    void clearOverlay();
    bool hasOverlay() const { return overlay_ != nullptr; }
    bool contains(std::int32_t x, std::int32_t y) const override;
    void paint(Bitmap& bitmap) override;

private:
    std::unique_ptr<Bitmap> bitmap_;
    std::unique_ptr<CompoundBitmap> compound_;
    std::unique_ptr<Bitmap> overlay_;
};

}  // namespace zvt
