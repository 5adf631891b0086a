#pragma once

#include "platform/Rect.h"

namespace zvt {

// The part of the 640 x 480 screen to paint on the next presentation: the union of every
// invalidation since the last one, kept inside the screen.
class DirtyRectangle {
public:
    static constexpr Rect kScreen{0, 0, 640, 480};
    // Nothing to paint: inside out, so that any union takes the other rectangle's edges.
    static constexpr Rect kEmpty{640, 480, 0, 0};

    // Unions the area in (also an empty one) and sets the flag.
    void add(const Rect& area);
    void addWholeScreen() { add(kScreen); }
    void reset() { rect_ = kEmpty; }
    void clearFlag() { flagged_ = false; }

    const Rect& rect() const { return rect_; }
    bool isFlagged() const { return flagged_; }

private:
    Rect rect_ = kEmpty;
    bool flagged_ = false;
};

}  // namespace zvt
