/*
 * Opens six font files through FreeType, wraps each face for cairo, and uses them to measure text
 * and add or fill it as paths. The constructor fills two parallel arrays, FreeType faces and cairo
 * faces, both indexed by the Face value. Drawing starts with select, which puts face and size on
 * the cairo context; measure and centredPath then work with whatever that context holds. Teardown
 * runs the other way, cairo faces before FreeType ones.
 */
#include "art/Lettering.h"

#include "core/DataSetError.h"
#include "art/FontSources.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace datagen {

struct Lettering::Library {
    FT_Library handle = nullptr;
    std::array<FT_Face, kFaces> faces{};

    // Faces go before the library, because FT_Done_FreeType also destroys the faces it still owns.
    // The null checks cover a constructor that threw halfway, when later slots were never opened.
    ~Library()
    {
        for (FT_Face face : faces) {
            if (face != nullptr) {
                FT_Done_Face(face);
            }
        }
        if (handle != nullptr) {
            FT_Done_FreeType(handle);
        }
    }
};

namespace {

std::string pathOf(Lettering::Face face)
{
    using namespace fontsources;
    // Directory and file name are joined with nothing between them, so the directory constant has
    // to bring its own separator.
    switch (face) {
    case Lettering::Face::Sans:
        return std::string(kDejaVuDirectory) + std::string(kSans);
    case Lettering::Face::SansBold:
        return std::string(kDejaVuDirectory) + std::string(kSansBold);
    case Lettering::Face::Serif:
        return std::string(kDejaVuDirectory) + std::string(kSerif);
    case Lettering::Face::SerifBold:
        return std::string(kDejaVuDirectory) + std::string(kSerifBold);
    case Lettering::Face::CondensedBold:
        return std::string(kDejaVuDirectory) + std::string(kCondensedBold);
    case Lettering::Face::Led:
        return std::string(kDsegDirectory) + std::string(kLed);
    }
    return {};
}

}  // namespace

Lettering::Lettering() : library_(std::make_unique<Library>())
{
    if (FT_Init_FreeType(&library_->handle) != 0) {
        throw DataSetError("FreeType does not start");
    }
    // The index doubles as the Face value, so kFaces must equal the number of enumerators and they
    // must stay numbered from zero without gaps.
    for (std::size_t i = 0; i < kFaces; ++i) {
        const std::string path = pathOf(static_cast<Face>(i));
        if (FT_New_Face(library_->handle, path.c_str(), 0, &library_->faces[i]) != 0) {
            throw DataSetError("cannot open the font " + path + " (run tools/install-deps.sh)");
        }
        // cairo does not take ownership of the FreeType face, so library_ has to outlive this
        // wrapper.
        faces_[i] = cairo_ft_font_face_create_for_ft_face(library_->faces[i], 0);
    }
}

Lettering::~Lettering()
{
    // library_ is released only after this body ends, so the FreeType faces are still open here.
    // The cache reset below is process-wide, so no other cairo object should be in use at that
    // point.
    for (cairo_font_face_t* face : faces_) {
        cairo_font_face_destroy(face);
    }
    // cairo keeps scaled fonts in caches; they must let go of the FreeType faces first.
    cairo_debug_reset_static_data();
}

void Lettering::select(cairo_t* cr, Face face, double size) const
{
    cairo_set_font_face(cr, faces_[static_cast<std::size_t>(face)]);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, widths grow in proportion to the size, which the scaling in fitting relies
    // on.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

cairo_text_extents_t Lettering::measure(cairo_t* cr, std::string_view text) const
{
    // A string_view need not end in a null character, but cairo needs one, hence the copy.
    const std::string terminated(text);
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, terminated.c_str(), &extents);
    return extents;
}

void Lettering::centredPath(cairo_t* cr, std::string_view text, double x, double y) const
{
    const cairo_text_extents_t extents = measure(cr, text);
    // Bearings lead from the pen position to the ink, so they are subtracted. With x = 100,
    // x_bearing = 2 and width = 20 the pen starts at 88 and the ink covers 90 to 110.
    cairo_move_to(cr, x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2);
    const std::string terminated(text);
    cairo_text_path(cr, terminated.c_str());
}

void Lettering::centred(cairo_t* cr, Face face, double size, std::string_view text, double x, double y) const
{
    select(cr, face, size);
    cairo_new_path(cr);
    centredPath(cr, text, x, y);
    cairo_fill(cr);
}

double Lettering::fitting(cairo_t* cr, Face face, double size, std::string_view text, double width) const
{
    select(cr, face, size);
    const double measured = measure(cr, text).x_advance;
    // Text measuring 200 at size 40 gets size 30 for a width of 150. The context is left at the
    // full size, so the caller must select the returned size itself.
    return measured <= width ? size : size * width / measured;
}

}  // namespace datagen
