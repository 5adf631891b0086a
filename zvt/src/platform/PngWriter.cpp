/*
 * Encodes a PngImage as PNG bytes in memory with libpng, and saves surfaces as RGB files by the
 * same route. encode rejects inconsistent images, prepares row pointers and palette on the heap,
 * creates the handles and sets the jump target; encodeInto then drives libpng, whose output comes
 * back through writeToMemory. A libpng error jumps back to encode, which returns nothing.
 * saveSurface opens the file only once encoding has succeeded, so a failed encoding leaves an
 * existing file as it was.
 */
#include "platform/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <fstream>
#include <memory>

namespace zvt::platform {

namespace {

constexpr int kDepth = 8;
constexpr std::size_t kMaxPaletteEntries = 256;

// See PngReader: what libpng may jump out of lives on the heap.
struct WriteState {
    std::vector<std::uint8_t> output;
    std::vector<png_bytep> rows;
    std::vector<png_color> palette;
};

// libpng delivers the file in many pieces, in order, so appending them builds the whole.
void writeToMemory(png_structp png, png_bytep data, png_size_t length)
{
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    state->output.insert(state->output.end(), data, data + length);
}

// Memory needs no flushing, but the function must be given: for a null one libpng puts in its own,
// which treats the io pointer as a FILE.
void flushNothing(png_structp) {}

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

// Owns the two libpng structs. info_ is created from png_, so their order of declaration matters.
class WriteHandles {
public:
    WriteHandles()
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr)
    {
    }
    WriteHandles(const WriteHandles&) = delete;
    WriteHandles& operator=(const WriteHandles&) = delete;
    ~WriteHandles() { png_destroy_write_struct(&png_, &info_); }

    bool isValid() const { return png_ != nullptr && info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

int colourTypeOf(PngImage::Layout layout)
{
    switch (layout) {
    case PngImage::Layout::Palette:
        return PNG_COLOR_TYPE_PALETTE;
    case PngImage::Layout::Grey:
        return PNG_COLOR_TYPE_GRAY;
    case PngImage::Layout::Rgb:
        return PNG_COLOR_TYPE_RGB;
    case PngImage::Layout::Rgba:
        return PNG_COLOR_TYPE_RGB_ALPHA;
    }
    // Reached only by a value outside the enumeration.
    return PNG_COLOR_TYPE_RGB;
}

// libpng gets bare row pointers and cannot know where the vector ends, so the sample count must
// match exactly: a 2 by 3 Rgb image has 18. The alpha list may be shorter than the palette, as PNG
// treats the remaining entries as opaque, but not longer.
bool isConsistent(const PngImage& image)
{
    if (!Surface::fits(image.width, image.height) ||
        image.samples.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * image.bytesPerPixel()) {
        return false;
    }
    if (image.layout == PngImage::Layout::Palette) {
        return !image.palette.empty() && image.palette.size() <= kMaxPaletteEntries &&
               image.paletteAlpha.size() <= image.palette.size();
    }
    return image.paletteAlpha.empty();
}

void setTransparency(png_structp png, png_infop info, const PngImage& image)
{
    if (image.layout == PngImage::Layout::Palette && !image.paletteAlpha.empty()) {
        png_set_tRNS(png, info, image.paletteAlpha.data(), static_cast<int>(image.paletteAlpha.size()), nullptr);
    } else if (image.transparent && (image.layout == PngImage::Layout::Grey || image.layout == PngImage::Layout::Rgb)) {
        png_color_16 colour{};
        colour.red = image.transparent->red;
        colour.green = image.transparent->green;
        colour.blue = image.transparent->blue;
        // A grey colour is held as three equal samples, so red can stand for it. libpng takes only
        // the fields that suit the colour type.
        colour.gray = image.transparent->red;
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
}

// Only trivially destructible locals: libpng may longjmp out of any of its calls.
void encodeInto(png_structp png, png_infop info, const PngImage& image, WriteState& state)
{
    png_set_write_fn(png, &state, writeToMemory, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), kDepth,
                 colourTypeOf(image.layout), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.layout == PngImage::Layout::Palette) {
        png_set_PLTE(png, info, state.palette.data(), static_cast<int>(state.palette.size()));
    }
    setTransparency(png, info, image);
    // Writes out what info holds, so the header, palette and transparency must be set by now; the
    // pixels can only follow them.
    png_write_info(png, info);
    png_write_image(png, state.rows.data());
    // Writes the closing chunk, without which the PNG is incomplete.
    png_write_end(png, nullptr);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngWriter::encode(const PngImage& image)
{
    if (!isConsistent(image)) {
        return std::nullopt;
    }
    const auto state = std::make_unique<WriteState>();
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * image.bytesPerPixel();
    // libpng takes row pointers to writable bytes but only reads them.
    auto* samples = const_cast<std::uint8_t*>(image.samples.data());
    // Row y starts rowBytes * y into the samples: with 10 Rgb pixels a row, row 2 starts at byte
    // 60.
    for (std::int32_t y = 0; y < image.height; ++y) {
        state->rows.push_back(samples + rowBytes * static_cast<std::size_t>(y));
    }
    // Converted here and not in encodeInto, where a longjmp could skip the destructors of locals.
    for (const RgbSample& entry : image.palette) {
        state->palette.push_back({entry.red, entry.green, entry.blue});
    }
    // Built before setjmp, so that after a jump the return below still runs its destructor. The
    // jump buffer is part of the png struct, hence the validity test in between.
    const WriteHandles handles;
    if (!handles.isValid()) {
        return std::nullopt;
    }
    if (setjmp(png_jmpbuf(handles.png())) != 0) {
        return std::nullopt;
    }
    encodeInto(handles.png(), handles.info(), image, *state);
    return std::move(state->output);
}

bool PngWriter::saveSurface(const Surface& surface, const std::string& path)
{
    PngImage image;
    image.layout = PngImage::Layout::Rgb;
    image.width = surface.width();
    image.height = surface.height();
    image.samples.reserve(surface.pixels().size() * image.bytesPerPixel());
    // Each cast keeps the lowest byte after the shift: 0xFF102030 gives 0x10, 0x20, 0x30, and the
    // alpha is dropped.
    for (const std::uint32_t pixel : surface.pixels()) {
        image.samples.push_back(static_cast<std::uint8_t>(pixel >> 16));
        image.samples.push_back(static_cast<std::uint8_t>(pixel >> 8));
        image.samples.push_back(static_cast<std::uint8_t>(pixel));
    }
    const std::optional<std::vector<std::uint8_t>> encoded = encode(image);
    if (!encoded) {
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(encoded->data()), static_cast<std::streamsize>(encoded->size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers both.
    // Flushing first makes an error in the last buffered bytes show here and not unseen in the
    // destructor.
    return static_cast<bool>(file.flush());
}

}  // namespace zvt::platform
