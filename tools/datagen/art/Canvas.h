#pragma once

#include "core/Geometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace datagen {

// A picture being drawn with cairo: anti-aliased vector shapes and text on 32-bit pixels.
class Canvas {
public:
    enum class Opacity { Opaque, Transparent };

    Canvas(int width, int height, Opacity opacity = Opacity::Transparent);

    cairo_t* cr() const { return context_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // The PNG bytes: RGB for an opaque canvas, RGBA otherwise. No time or text chunks, so the
    // same drawing gives the same bytes.
    std::vector<std::uint8_t> png() const;
    // A copy of `area` as a canvas of its own.
    Canvas cropped(Rect area) const;
    // Draws `source` with its top-left corner at (x, y).
    void paint(const Canvas& source, double x, double y) const;

private:
    struct SurfaceRelease {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct ContextRelease {
        void operator()(cairo_t* context) const { cairo_destroy(context); }
    };

    int width_;
    int height_;
    Opacity opacity_;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
    std::unique_ptr<cairo_t, ContextRelease> context_;
};

}  // namespace datagen
