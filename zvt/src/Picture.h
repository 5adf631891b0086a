#pragma once

#include "Component.h"

#include <memory>
#include <string_view>

namespace zvt {

class Bitmap;
class CompoundBitmap;

// A picture the size of its image: a nine-piece one when "<prefix>.CompoundBitmap" exists,
// else a plain bitmap from the prefix. It is hit only where the picture is opaque.
class Picture : public Component {
public:
    explicit Picture(std::string_view prefix);
    ~Picture() override;

    void setPicture(std::string_view prefix);
    bool contains(std::int32_t x, std::int32_t y) const override;
    void paint(Bitmap& bitmap) override;

private:
    std::unique_ptr<Bitmap> bitmap_;
    std::unique_ptr<CompoundBitmap> compound_;
};

}  // namespace zvt
