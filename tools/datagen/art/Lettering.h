#pragma once

#include "core/Geometry.h"

#include <cairo.h>

#include <array>
#include <memory>
#include <string_view>

namespace datagen {

// The typefaces that letter the pictures, loaded straight from their font files so that no
// font configuration of the machine can change a picture.
class Lettering {
public:
    enum class Face { Sans, SansBold, Serif, SerifBold, CondensedBold, Led };
    static constexpr std::size_t kFaces = 6;

    Lettering();
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    void select(cairo_t* cr, Face face, double size) const;
    // The ink extents of `text` in the selected face.
    cairo_text_extents_t measure(cairo_t* cr, std::string_view text) const;
    // Adds `text` to the path with the centre of its ink at (x, y).
    void centredPath(cairo_t* cr, std::string_view text, double x, double y) const;
    // Fills `text` centred at (x, y) in the current source.
    void centred(cairo_t* cr, Face face, double size, std::string_view text, double x, double y) const;
    // The largest size up to `size` at which `text` fits `width`.
    double fitting(cairo_t* cr, Face face, double size, std::string_view text, double width) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
    std::array<cairo_font_face_t*, kFaces> faces_{};
};

}  // namespace datagen
