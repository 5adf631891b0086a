/*
 * Turns the bytes of an image file into a surface with its drawing kind and key. Loading reads the
 * whole file into memory, then decoding picks the format from the first eight bytes, not from the
 * file name's extension. Combined files are split at their stored offset, the colour part goes
 * through the same PNG or JPEG step as a plain file, and the mask is then applied to the result.
 * The inner steps return nothing on failure without reporting; the two outer ones report, because
 * they know the file name.
 */
#include "gui/ImageDecoder.h"

#include "base/DataFile.h"
#include "base/Log.h"
#include "gui/Dither.h"
#include "gui/PngConversion.h"
#include "platform/JpegReader.h"
#include "platform/PngReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/Bitmap";
constexpr std::size_t kHeaderSize = 8;
constexpr std::array<std::uint8_t, kHeaderSize> kPngSignature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::array<std::uint8_t, kHeaderSize> kJfifSignature{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46};
constexpr std::string_view kJpegWithMask = "JPNG";
constexpr std::string_view kPngWithMask = "PPNG";
constexpr std::size_t kTagSize = 4;
// Larger files are no image of this client.
constexpr long kMaxFileSize = 64L * 1024 * 1024;

enum class Format { Png, Jpeg, JpegWithMask, PngWithMask, Unknown };

// Input shorter than eight bytes is Unknown, so the later steps can read the tag and the mask
// offset without checking the size again. The plain signatures must match in all eight bytes, the
// combined ones in the first four.
Format formatOf(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize) {
        return Format::Unknown;
    }
    const auto header = bytes.first(kHeaderSize);
    if (std::ranges::equal(header, kPngSignature)) {
        return Format::Png;
    }
    if (std::ranges::equal(header, kJfifSignature)) {
        return Format::Jpeg;
    }
    const std::string_view tag(reinterpret_cast<const char*>(bytes.data()), kTagSize);
    if (tag == kJpegWithMask) {
        return Format::JpegWithMask;
    }
    if (tag == kPngWithMask) {
        return Format::PngWithMask;
    }
    return Format::Unknown;
}

// The lowest byte comes first: 2C 01 00 00 gives 0x12C, which is 300. The caller must pass at
// least four bytes.
std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Finds the size by seeking to the end, then rewinds to read. A short read counts as failure. An
// empty file succeeds with no bytes and is turned down later by decode as an unknown format.
std::optional<std::vector<std::uint8_t>> readAll(std::FILE* stream)
{
    if (std::fseek(stream, 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const long size = std::ftell(stream);
    if (size < 0 || size > kMaxFileSize || std::fseek(stream, 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<DecodedImage> ImageDecoder::load(std::string_view fileName, DitherRequest dither)
{
    if (fileName.empty()) {
        return std::nullopt;
    }
    const std::string name(fileName);
    const DataFile file = DataFile::open(name, DataFile::Mode::Read);
    // A file that cannot be opened and one that cannot be read both end up as nothing here and
    // share one report.
    const std::optional<std::vector<std::uint8_t>> bytes = file.isOpen() ? readAll(file.stream()) : std::nullopt;
    if (!bytes) {
        Log::reportNonfatal(ReportSource(kSourceName), " couldn't load %s", name.c_str());
        return std::nullopt;
    }
    return decode(*bytes, fileName, dither);
}

std::optional<DecodedImage> ImageDecoder::decode(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                                 DitherRequest dither)
{
    const std::string name(fileName);
    // Checked before decoding so that an unrecognised format and a damaged file of a known format
    // get different reports.
    if (formatOf(bytes) == Format::Unknown) {
        Log::reportNonfatal(ReportSource(kSourceName, ReportSource::Gap::Tight), "%s is neither jpg, png, nor jpng.",
                            name.c_str());
        return std::nullopt;
    }
    std::optional<DecodedImage> image = decodeKnown(bytes, dither);
    if (!image) {
        Log::reportNonfatal(ReportSource(kSourceName, ReportSource::Gap::Tight), "%s is invalid.", name.c_str());
    }
    return image;
}

std::optional<DecodedImage> ImageDecoder::decodeKnown(std::span<const std::uint8_t> bytes, DitherRequest dither)
{
    switch (formatOf(bytes)) {
    case Format::Png:
        return decodePng(bytes, dither);
    case Format::Jpeg:
        return decodeJpeg(bytes);
    case Format::JpegWithMask:
    case Format::PngWithMask:
        return decodeCombined(bytes, dither);
    case Format::Unknown:
        break;
    }
    return std::nullopt;
}

std::optional<DecodedImage> ImageDecoder::decodePng(std::span<const std::uint8_t> bytes, DitherRequest dither)
{
    const std::optional<platform::PngImage> png = platform::PngReader::read(bytes);
    if (!png) {
        return std::nullopt;
    }
    std::optional<DecodedImage> image = PngConversion::toPixels(*png);
    // Keyed images are left out because drawing compares their pixels with the key, and dithering
    // could change that match. The area is computed in 64 bits so that large sides cannot
    // overflow, and must exceed the minimum; an image of exactly that many pixels stays as it is.
    if (image && dither == DitherRequest::On && image->kind != ImageKind::Keyed &&
        static_cast<std::int64_t>(image->surface.width()) * image->surface.height() > Dither::kMinPixels) {
        Dither::apply(image->surface);
    }
    return image;
}

// The JPEG library's dithering is the display's business; it delivers full 24-bit colour.
std::optional<DecodedImage> ImageDecoder::decodeJpeg(std::span<const std::uint8_t> bytes)
{
    std::optional<platform::Surface> surface = platform::JpegReader::read(bytes);
    if (!surface) {
        return std::nullopt;
    }
    return DecodedImage{std::move(*surface), ImageKind::Opaque, 0};
}

std::optional<DecodedImage> ImageDecoder::decodeCombined(std::span<const std::uint8_t> bytes, DitherRequest dither)
{
    const std::uint32_t maskOffset = littleEndian32(bytes.subspan(kTagSize, kTagSize));
    // Both parts must have at least one byte. In a file of 1000 bytes with offset 300, the colours
    // are bytes 8 to 299 and the mask is bytes 300 to 999; offset 8 would leave no colours and
    // offset 1000 no mask.
    if (maskOffset <= kHeaderSize || maskOffset >= bytes.size()) {
        return std::nullopt;
    }
    const auto colourBytes = bytes.subspan(kHeaderSize, maskOffset - kHeaderSize);
    std::optional<DecodedImage> image =
        formatOf(bytes) == Format::JpegWithMask ? decodeJpeg(colourBytes) : decodePng(colourBytes, dither);
    if (!image) {
        return std::nullopt;
    }
    const std::optional<platform::PngImage> mask = platform::PngReader::read(bytes.subspan(maskOffset));
    if (!mask) {
        return std::nullopt;
    }
    const std::optional<ImageKind> kind = PngConversion::applyMask(*mask, image->surface);
    if (!kind) {
        return std::nullopt;
    }
    // The mask decides how the image is drawn, so the kind and key found while decoding the
    // colours, such as Keyed from a colour PNG, are replaced.
    image->kind = *kind;
    image->key = 0;
    return image;
}

}  // namespace zvt
