#pragma once

namespace datagen {

struct Point {
    int x = 0;
    int y = 0;
};

// A point between pixels, where shapes are worked out before they are drawn.
struct PointF {
    double x = 0;
    double y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// A rectangle of the 640 x 480 screen or of a picture.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Size size() const { return {width, height}; }
    Rect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
};

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

}  // namespace datagen
