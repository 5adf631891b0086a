#pragma once

#include "platform/Cursors.h"

#include <array>

namespace zvt::platform {

// Remembers which pointer is shown and which shapes have images of their own.
class HeadlessCursors : public Cursors {
public:
    bool load(CursorShape shape, const Surface& image, Point) override
    {
        loaded_[static_cast<std::size_t>(shape)] = !image.isNull();
        return !image.isNull();
    }
    void show(CursorShape shape) override { shown_ = shape; }
    CursorShape shown() const override { return shown_; }

    bool hasImage(CursorShape shape) const { return loaded_[static_cast<std::size_t>(shape)]; }

private:
    static constexpr std::size_t kShapes = 3;

    std::array<bool, kShapes> loaded_{};
    CursorShape shown_ = CursorShape::Arrow;
};

}  // namespace zvt::platform
