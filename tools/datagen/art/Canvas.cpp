/*
 * Holds a cairo image surface with its drawing context, encodes the pixels as PNG in memory and
 * copies one canvas onto another. The constructor throws when the size is not positive or cairo
 * reports an error. Cropping builds on painting: it makes a new canvas and shifts the source under
 * it.
 */
#include "art/Canvas.h"

#include "core/DataSetError.h"

namespace datagen {

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Canvas::Canvas(int width, int height, Opacity opacity)
    : width_(width),
      height_(height),
      opacity_(opacity),
      surface_(cairo_image_surface_create(opacity == Opacity::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                          width, height)),
      context_(cairo_create(surface_.get()))
{
    // A failed surface puts the context made from it into an error state, so this one status
    // covers both.
    if (width <= 0 || height <= 0 || cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) {
        throw DataSetError("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height));
    }
    cairo_set_antialias(context_.get(), CAIRO_ANTIALIAS_GOOD);
}

std::vector<std::uint8_t> Canvas::png() const
{
    cairo_surface_flush(surface_.get());
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(surface_.get(), appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw DataSetError("cannot encode a picture as PNG");
    }
    return bytes;
}

Canvas Canvas::cropped(Rect area) const
{
    Canvas piece(area.width, area.height, opacity_);
    // The negative offset brings the area's corner to the origin: for an area at (10, 4), source
    // pixel (10, 4) lands on (0, 0).
    piece.paint(*this, -area.x, -area.y);
    return piece;
}

void Canvas::paint(const Canvas& source, double x, double y) const
{
    cairo_surface_flush(source.surface_.get());
    cairo_save(cr());
    cairo_set_source_surface(cr(), source.surface_.get(), x, y);
    cairo_paint(cr());
    cairo_restore(cr());
}

}  // namespace datagen
