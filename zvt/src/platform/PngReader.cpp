/*
 * Decodes a PNG from memory with libpng into a PngImage whose layout follows the file's colour
 * type. read checks the signature, prepares the heap state and the library handles and sets the
 * jump target; decode reads the header, chooses the conversions, sizes the buffer and has libpng
 * fill it through row pointers. libpng pulls its input through readFromMemory, and an error it
 * raises jumps back to read, which returns nothing. The conversions must be registered before
 * png_read_update_info, and the row size is checked after it.
 */
#include "platform/PngReader.h"

#include "platform/Surface.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>

namespace zvt::platform {

namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr int kFullDepth = 8;
constexpr int kWideDepth = 16;

// Everything the decoding touches lives here, on the heap, so that a longjmp out of libpng
// skips no destructor and leaves no local in an undetermined state.
struct ReadState {
    std::span<const std::uint8_t> input;
    std::size_t position = 0;
    PngImage image;
    std::vector<png_bytep> rows;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    // position never passes the input's size, so the subtraction cannot wrap. With 100 bytes and
    // position 96, a request for 8 is an error; png_error does not return, so the copy is not
    // reached.
    if (length > state->input.size() - state->position) {
        png_error(png, "truncated");
    }
    std::memcpy(out, state->input.data() + state->position, length);
    state->position += length;
}

// libpng requires that an error handler does not return; the jump lands at the setjmp in read.
[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

// Owns the two libpng structs and frees them on each return from read. png_ must be declared
// before info_, which is created from it.
class ReadHandles {
public:
    ReadHandles()
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr)
    {
    }
    ReadHandles(const ReadHandles&) = delete;
    ReadHandles& operator=(const ReadHandles&) = delete;
    ~ReadHandles() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool isValid() const { return png_ != nullptr && info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

// A sample of `depth` bits brought to 8 bits the way the widened image samples are.
std::uint8_t toFullDepth(png_uint_16 value, int depth)
{
    // Keeps the high byte, as png_set_strip_16 does for the samples: 0xABCD becomes 0xAB, so the
    // transparent colour still matches.
    if (depth == kWideDepth) {
        return static_cast<std::uint8_t>(value >> kFullDepth);
    }
    if (depth < kFullDepth) {
        // Stretches the value over 0 to 255: at 2 bits the largest is 3, so 2 becomes 2 * 255 / 3
        // = 170.
        const unsigned largest = (1U << depth) - 1U;
        return static_cast<std::uint8_t>((value & largest) * 255U / largest);
    }
    return static_cast<std::uint8_t>(value);
}

// depth is the depth in the file, because the transparent colour is given in that range and not in
// 8 bits. image.layout must be set before the call, as it decides which form of the chunk is
// taken.
void readTransparency(png_structp png, png_infop info, int depth, PngImage& image)
{
    if (png_get_valid(png, info, PNG_INFO_tRNS) == 0) {
        return;
    }
    png_bytep alpha = nullptr;
    int count = 0;
    png_color_16p colour = nullptr;
    png_get_tRNS(png, info, &alpha, &count, &colour);
    if (image.layout == PngImage::Layout::Palette && alpha != nullptr && count > 0) {
        image.paletteAlpha.assign(alpha, alpha + count);
    } else if (image.layout == PngImage::Layout::Grey && colour != nullptr) {
        const std::uint8_t grey = toFullDepth(colour->gray, depth);
        image.transparent = RgbSample{grey, grey, grey};
    } else if (image.layout == PngImage::Layout::Rgb && colour != nullptr) {
        image.transparent = RgbSample{toFullDepth(colour->red, depth), toFullDepth(colour->green, depth),
                                      toFullDepth(colour->blue, depth)};
    }
}

// Copies the entries, since they belong to libpng and go away with its handles.
void readPalette(png_structp png, png_infop info, PngImage& image)
{
    png_colorp entries = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &entries, &count) == 0) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        image.palette.push_back({entries[i].red, entries[i].green, entries[i].blue});
    }
}

// Only trivially destructible locals here: libpng may longjmp out of any of its calls.
bool decode(png_structp png, png_infop info, ReadState& state)
{
    png_set_read_fn(png, &state, readFromMemory);
    // Set before the header is read, so that libpng itself refuses a larger image.
    png_set_user_limits(png, Surface::kMaxSide, Surface::kMaxSide);
    png_read_info(png, info);

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colourType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
    if (!Surface::fits(width, height)) {
        return false;
    }
    PngImage& image = state.image;
    image.width = static_cast<std::int32_t>(width);
    image.height = static_cast<std::int32_t>(height);

    if (depth == kWideDepth) {
        png_set_strip_16(png);
    }
    switch (colourType) {
    case PNG_COLOR_TYPE_PALETTE:
        image.layout = PngImage::Layout::Palette;
        // Gives each index a byte of its own without scaling: a 2-bit 3 stays 3, while the grey
        // expansion below makes it 255.
        png_set_packing(png);
        readPalette(png, info, image);
        break;
    case PNG_COLOR_TYPE_GRAY:
        image.layout = PngImage::Layout::Grey;
        // Widens the samples without turning a transparency chunk into an alpha channel, so a
        // pixel stays one byte.
        png_set_expand_gray_1_2_4_to_8(png);
        break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        image.layout = PngImage::Layout::Rgba;
        png_set_gray_to_rgb(png);
        break;
    case PNG_COLOR_TYPE_RGB:
        image.layout = PngImage::Layout::Rgb;
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        image.layout = PngImage::Layout::Rgba;
        break;
    default:
        return false;
    }
    readTransparency(png, info, depth, image);
    // The pass count it returns is not needed, as png_read_image goes through all passes itself.
    // The next call updates info to describe the converted rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const std::size_t rowBytes = static_cast<std::size_t>(width) * image.bytesPerPixel();
    // libpng writes this many bytes through each row pointer, so it must equal the room set aside:
    // 10 pixels of Rgb need exactly 30.
    if (png_get_rowbytes(png, info) != rowBytes) {
        return false;
    }
    // Sized in full before the row pointers are taken; a later resize could leave them dangling.
    image.samples.resize(rowBytes * height);
    state.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        state.rows[y] = image.samples.data() + rowBytes * y;
    }
    png_read_image(png, state.rows.data());
    // Reads the chunks after the pixels, so a file cut off behind its image data fails too.
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::optional<PngImage> PngReader::read(std::span<const std::uint8_t> bytes)
{
    // The size is tested first because png_sig_cmp looks at 8 bytes.
    if (bytes.size() < kSignatureSize || png_sig_cmp(bytes.data(), 0, kSignatureSize) != 0) {
        return std::nullopt;
    }
    const auto state = std::make_unique<ReadState>();
    state->input = bytes;
    // Built before setjmp, so that a jump back does not skip its destructor. The validity test
    // must also come first, since the jump buffer lives inside the png struct.
    const ReadHandles handles;
    if (!handles.isValid()) {
        return std::nullopt;
    }
    if (setjmp(png_jmpbuf(handles.png())) != 0) {
        return std::nullopt;
    }
    if (!decode(handles.png(), handles.info(), *state)) {
        return std::nullopt;
    }
    return std::move(state->image);
}

}  // namespace zvt::platform
