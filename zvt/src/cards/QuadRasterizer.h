#pragma once

#include <array>

namespace zvt {

class Bitmap;

// Draws a picture as a quadrilateral through four points of the target's origin coordinates,
// the picture's corners (0, 0), (w, 0), (w, h), (0, h) at the points in that order. Exactly the
// pixels whose centres lie inside are filled (left and top edges in, right and bottom out);
// texture coordinates are interpolated along the edges, then along each scanline.
class QuadRasterizer {
public:
    struct Vertex {
        double x = 0.0;
        double y = 0.0;
        double brightness = 1.0;
    };
    using Quad = std::array<Vertex, 4>;

    // Perspective: with depths given, texture coordinates and brightness are interpolated
    // divided by depth; every texel is multiplied by the brightness.
    static void draw(Bitmap& target, const Bitmap& texture, const Quad& quad);
    static void drawShaded(Bitmap& target, const Bitmap& texture, const Quad& quad, const std::array<double, 4>& depths);
};

}  // namespace zvt
