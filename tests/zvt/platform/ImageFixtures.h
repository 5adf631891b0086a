#pragma once

#include "platform/PngImage.h"
#include "platform/Surface.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zvt_test {

using Bytes = std::vector<std::uint8_t>;

// Image files made in the test, of every form the client reads.
class ImageFixtures {
public:
    static zvt::platform::PngImage png(zvt::platform::PngImage::Layout layout, std::int32_t width, std::int32_t height,
                                       std::vector<std::uint8_t> samples);
    static Bytes encode(const zvt::platform::PngImage& image);
    // A PNG of any colour type and bit depth straight from libpng: rows of packed samples as
    // the format stores them; `transparent` is the tRNS value of a grey or RGB image.
    static Bytes rawPng(int colourType, int depth, std::int32_t width, std::int32_t height,
                        const std::vector<std::vector<std::uint8_t>>& rows, const std::vector<std::uint16_t>& transparent = {});
    // A baseline JFIF file of the surface's colours.
    static Bytes jpeg(const zvt::platform::Surface& surface, int quality = 95);
    // "JPNG" or "PPNG", the little-endian offset of the mask, the colour image, the mask.
    static Bytes combined(std::string_view tag, const Bytes& colour, const Bytes& mask);
    // A surface of one colour.
    static zvt::platform::Surface filled(std::int32_t width, std::int32_t height, std::uint32_t pixel);
    static void write(const std::string& path, const Bytes& bytes);
};

}  // namespace zvt_test
