#pragma once

#include "gui/DecodedImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zvt {

enum class DitherRequest { Off, On };

// Image files of the client: PNG, JFIF JPEG, and the combined forms "JPNG" (JPEG colours) and
// "PPNG" (PNG colours) of 8 bytes of header - the tag and the little-endian offset of a grey
// PNG that is the alpha mask - followed by the colour image.
//
// Every failure is a nonfatal report (the source name zvt/src/Bitmap) and gives nothing.
class ImageDecoder {
public:
    // Reads and decodes the file; an empty name gives nothing without a report.
    static std::optional<DecodedImage> load(std::string_view fileName, DitherRequest dither);

    static std::optional<DecodedImage> decode(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                              DitherRequest dither);

private:
    static std::optional<DecodedImage> decodeKnown(std::span<const std::uint8_t> bytes, DitherRequest dither);
    static std::optional<DecodedImage> decodePng(std::span<const std::uint8_t> bytes, DitherRequest dither);
    static std::optional<DecodedImage> decodeJpeg(std::span<const std::uint8_t> bytes);
    static std::optional<DecodedImage> decodeCombined(std::span<const std::uint8_t> bytes, DitherRequest dither);
};

}  // namespace zvt
