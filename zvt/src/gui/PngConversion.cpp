/*
 * Turns decoded PNG samples into 32-bit pixels with alpha in the top byte, and classifies the
 * result as opaque, keyed or alpha. toPixels picks a converter by sample layout; the palette and
 * RGBA converters and applyMask share a census of the alpha values met, while the grey and RGB
 * converter sets the kind itself. Keyed images carry their transparent pixels as one uniform
 * value, so that a single key can identify them.
 */
#include "gui/PngConversion.h"

namespace zvt {

namespace {

using platform::PngImage;
using platform::RgbSample;
using platform::Surface;

constexpr std::uint32_t kOpaque = 0xFF000000U;
// Palette alpha is snapped at both ends: 0 to 7 counts as transparent and 248 to 255 as opaque.
// RGBA samples and masks are not snapped.
constexpr std::uint8_t kTransparentBelow = 8;
constexpr std::uint8_t kOpaqueFrom = 248;
constexpr std::uint8_t kFullAlpha = 255;

std::uint32_t rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) | blue;
}

std::uint32_t rgb(const RgbSample& sample) { return rgb(sample.red, sample.green, sample.blue); }

// The kind from what the pixels' alpha showed.
class AlphaCensus {
public:
    // Values from 1 to 254 are partial; 255 leaves no trace, so an image with nothing else stays
    // opaque.
    void count(std::uint8_t alpha)
    {
        if (alpha == 0) {
            transparent_ = true;
        } else if (alpha != kFullAlpha) {
            partial_ = true;
        }
    }
    bool hasPartial() const { return partial_; }
    // Partial alpha outweighs full transparency: an image with both is Alpha, because a key can't
    // express the values in between.
    ImageKind kind() const { return partial_ ? ImageKind::Alpha : transparent_ ? ImageKind::Keyed : ImageKind::Opaque; }

private:
    bool transparent_ = false;
    bool partial_ = false;
};

// Palette entries are converted first, then looked up for each pixel. Entries without an alpha
// value are opaque, as the PNG format lets the alpha table be shorter than the palette.
std::optional<DecodedImage> fromPalette(const PngImage& image)
{
    std::vector<std::uint32_t> colours;
    AlphaCensus census;
    for (std::size_t i = 0; i < image.palette.size(); ++i) {
        const std::uint8_t alpha = i < image.paletteAlpha.size() ? image.paletteAlpha[i] : kFullAlpha;
        const std::uint32_t colour = rgb(image.palette[i]);
        if (alpha < kTransparentBelow) {
            colours.push_back(0);
        } else if (alpha >= kOpaqueFrom) {
            // Plain opaque black would differ from the transparent pixel 0 in its alpha byte
            // alone, so its blue is raised by one.
            colours.push_back(colour == 0 ? PngConversion::kOpaqueBlack : kOpaque | colour);
        } else {
            colours.push_back((static_cast<std::uint32_t>(alpha) << 24) | colour);
        }
    }
    DecodedImage result{Surface(image.width, image.height), ImageKind::Opaque, 0};
    for (std::int32_t y = 0; y < image.height; ++y) {
        std::uint32_t* row = result.surface.row(y);
        for (std::int32_t x = 0; x < image.width; ++x) {
            const std::uint8_t index = *image.pixelAt(x, y);
            // A bad index rejects the whole image; the partly filled surface is dropped.
            if (index >= colours.size()) {
                return std::nullopt;
            }
            row[x] = colours[index];
            // Counting the snapped alpha of pixels rather than of entries means that unused
            // palette entries don't affect the kind, and an alpha of 3 or 250 doesn't make the
            // image Alpha.
            census.count(static_cast<std::uint8_t>(row[x] >> 24));
        }
    }
    result.kind = census.kind();
    return result;
}

std::optional<DecodedImage> fromColour(const PngImage& image)
{
    DecodedImage result{Surface(image.width, image.height), ImageKind::Opaque, 0};
    const bool grey = image.layout == PngImage::Layout::Grey;
    const bool hasTransparent = image.transparent.has_value();
    // The 0 is a placeholder; hasTransparent guards the comparison below, so black isn't keyed by
    // accident.
    const std::uint32_t transparent = hasTransparent ? rgb(*image.transparent) : 0;
    for (std::int32_t y = 0; y < image.height; ++y) {
        std::uint32_t* row = result.surface.row(y);
        for (std::int32_t x = 0; x < image.width; ++x) {
            const std::uint8_t* sample = image.pixelAt(x, y);
            const std::uint32_t colour = grey ? rgb(sample[0], sample[0], sample[0]) : rgb(sample[0], sample[1], sample[2]);
            // The kind changes when a matching pixel is met. An image that declares a transparency
            // colour but doesn't use it stays Opaque with key 0.
            if (hasTransparent && colour == transparent) {
                row[x] = colour;
                result.kind = ImageKind::Keyed;
                result.key = colour;
            } else {
                row[x] = kOpaque | colour;
            }
        }
    }
    return result;
}

std::optional<DecodedImage> fromRgba(const PngImage& image)
{
    DecodedImage result{Surface(image.width, image.height), ImageKind::Opaque, 0};
    AlphaCensus census;
    std::optional<std::uint32_t> firstTransparent;
    for (std::int32_t y = 0; y < image.height; ++y) {
        std::uint32_t* row = result.surface.row(y);
        for (std::int32_t x = 0; x < image.width; ++x) {
            const std::uint8_t* sample = image.pixelAt(x, y);
            row[x] = (static_cast<std::uint32_t>(sample[3]) << 24) | rgb(sample[0], sample[1], sample[2]);
            census.count(sample[3]);
            if (sample[3] == 0 && !firstTransparent) {
                // The first fully transparent pixel in row order supplies the key, with its colour
                // kept under alpha 0.
                firstTransparent = row[x];
            }
        }
    }
    result.kind = census.kind();
    if (result.kind == ImageKind::Keyed) {
        // Keyed implies that an alpha of 0 was counted, so firstTransparent holds a value here.
        result.key = *firstTransparent;
        // Transparent pixels may hide different colours. If 0x00102030 comes first, a later
        // 0x00FFFFFF is rewritten to it, so both match the key.
        for (std::uint32_t& pixel : result.surface.pixels()) {
            if ((pixel >> 24) == 0) {
                pixel = result.key;
            }
        }
    }
    return result;
}

}  // namespace

std::optional<DecodedImage> PngConversion::toPixels(const PngImage& image)
{
    switch (image.layout) {
    case PngImage::Layout::Palette:
        return fromPalette(image);
    case PngImage::Layout::Grey:
    case PngImage::Layout::Rgb:
        return fromColour(image);
    case PngImage::Layout::Rgba:
        return fromRgba(image);
    }
    return std::nullopt;
}

std::optional<ImageKind> PngConversion::applyMask(const PngImage& mask, Surface& target)
{
    // This is tested before any write, so a rejected mask leaves the target unchanged.
    if (mask.layout != PngImage::Layout::Grey || mask.width != target.width() || mask.height != target.height()) {
        return std::nullopt;
    }
    AlphaCensus census;
    for (std::int32_t y = 0; y < mask.height; ++y) {
        std::uint32_t* row = target.row(y);
        for (std::int32_t x = 0; x < mask.width; ++x) {
            const std::uint8_t alpha = *mask.pixelAt(x, y);
            row[x] = (row[x] & 0x00FFFFFFU) | (static_cast<std::uint32_t>(alpha) << 24);
            census.count(alpha);
        }
    }
    // The clean-up must wait for the full census: one partial value anywhere makes the image
    // Alpha, and then transparent pixels keep their colours and black stays 0xFF000000.
    if (!census.hasPartial()) {
        for (std::uint32_t& pixel : target.pixels()) {
            if ((pixel >> 24) == 0) {
                pixel = 0;
            } else if (pixel == kOpaque) {
                pixel = PngConversion::kOpaqueBlack;
            }
        }
    }
    return census.kind();
}

}  // namespace zvt
