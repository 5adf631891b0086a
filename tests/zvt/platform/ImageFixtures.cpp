/*
 * Builds image files in memory, so the reader tests need no stored pictures. PNG files come either
 * from the project's own writer or directly from libpng, which can also produce bit depths and
 * colour types that PngImage has no layout for. JPEG files come from libjpeg, and combined joins
 * two finished files into one container.
 */
#include "ImageFixtures.h"

#include "platform/PngWriter.h"

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <fstream>
#include <stdexcept>

namespace zvt_test {

using zvt::platform::PngImage;
using zvt::platform::Surface;

// Nothing is checked here, and palette and transparent colour stay at their defaults. Callers may
// pass empty samples and fill them in later.
PngImage ImageFixtures::png(PngImage::Layout layout, std::int32_t width, std::int32_t height, std::vector<std::uint8_t> samples)
{
    PngImage image;
    image.layout = layout;
    image.width = width;
    image.height = height;
    image.samples = std::move(samples);
    return image;
}

Bytes ImageFixtures::encode(const PngImage& image)
{
    auto encoded = zvt::platform::PngWriter::encode(image);
    // Throwing stops a test whose fixture is wrong, instead of handing empty data to the reader
    // under test.
    if (!encoded) {
        throw std::runtime_error("fixture PNG refused");
    }
    return *encoded;
}

namespace {

// The write callback of libpng, called many times for one file. The pointer given to
// png_set_write_fn comes back through png_get_io_ptr and is the output vector.
void appendOutput(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but the callback must be given: for a null one libpng uses its
// default, which would treat the vector as a FILE.
void flushNothing(png_structp) {}

}  // namespace

Bytes ImageFixtures::rawPng(int colourType, int depth, std::int32_t width, std::int32_t height,
                            const std::vector<std::vector<std::uint8_t>>& rows, const std::vector<std::uint16_t>& transparent)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendOutput, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The tRNS value has to be set before png_write_info, which writes that chunk. It is given at
    // the image's own bit depth. Grey images use the gray field and RGB images the other three, so
    // filling all four serves both.
    if (!transparent.empty()) {
        png_color_16 colour{};
        colour.gray = transparent[0];
        colour.red = transparent[0];
        colour.green = transparent.size() > 1 ? transparent[1] : 0;
        colour.blue = transparent.size() > 2 ? transparent[2] : 0;
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
    // There must be height rows, each padded to whole bytes: three 4-bit samples 0, 5, 15 are the
    // two bytes 05 F0.
    for (const std::vector<std::uint8_t>& row : rows) {
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes ImageFixtures::jpeg(const Surface& surface, int quality)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error handler must be in place before jpeg_create_compress, which can already report
    // errors. The standard handler ends the process on a fatal one.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and enlarges it as needed; buffer and
    // size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(surface.width());
    info.image_height = static_cast<JDIMENSION>(surface.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. They also choose a
    // quality, so ours has to follow. TRUE keeps the quantisation tables within the baseline
    // range.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(surface.width()) * 3);
    for (std::int32_t y = 0; y < surface.height(); ++y) {
        for (std::int32_t x = 0; x < surface.width(); ++x) {
            const std::uint32_t pixel = surface.pixel(x, y);
            // The casts keep the low byte, so 0xFF3080C0 becomes 30 80 C0; alpha is dropped, as
            // JPEG has none.
            row[3 * x] = static_cast<JSAMPLE>(pixel >> 16);
            row[3 * x + 1] = static_cast<JSAMPLE>(pixel >> 8);
            row[3 * x + 2] = static_cast<JSAMPLE>(pixel);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release the output buffer. It belongs to the caller, so it is
    // copied and then freed here.
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

Bytes ImageFixtures::combined(std::string_view tag, const Bytes& colour, const Bytes& mask)
{
    Bytes bytes(tag.begin(), tag.end());
    // Counted from the start of the file: 4 bytes of tag, 4 of offset, then the colour image. With
    // 100 bytes of colour it is 108, stored as 6C 00 00 00. The tag must therefore have exactly
    // four characters.
    const auto offset = static_cast<std::uint32_t>(8 + colour.size());
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(offset >> shift));
    }
    bytes.insert(bytes.end(), colour.begin(), colour.end());
    bytes.insert(bytes.end(), mask.begin(), mask.end());
    return bytes;
}

Surface ImageFixtures::filled(std::int32_t width, std::int32_t height, std::uint32_t pixel)
{
    Surface surface(width, height);
    surface.fill(surface.bounds(), pixel);
    return surface;
}

void ImageFixtures::write(const std::string& path, const Bytes& bytes)
{
    // Binary mode keeps bytes equal to a line feed from being translated on platforms that do so.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zvt_test
