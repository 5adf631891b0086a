// libFuzzer target: the PNG reader, the client's pixel rules for every layout, and the round
// trip through the writer (what is read, written again, reads back the same).
#include "gui/PngConversion.h"
#include "platform/PngReader.h"
#include "platform/PngWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zvt::platform::PngImage;
    const std::optional<PngImage> image = zvt::platform::PngReader::read(std::span(data, size));
    if (!image) {
        return 0;
    }
    std::optional<zvt::DecodedImage> pixels = zvt::PngConversion::toPixels(*image);
    if (pixels && (pixels->surface.width() != image->width || pixels->surface.height() != image->height)) {
        __builtin_trap();
    }
    if (pixels) {
        zvt::PngConversion::applyMask(*image, pixels->surface);
    }
    const std::optional<std::vector<std::uint8_t>> encoded = zvt::platform::PngWriter::encode(*image);
    if (!encoded) {
        return 0;
    }
    const std::optional<PngImage> again = zvt::platform::PngReader::read(*encoded);
    if (!again || again->samples != image->samples || again->palette != image->palette ||
        again->paletteAlpha != image->paletteAlpha || again->transparent != image->transparent) {
        __builtin_trap();
    }
    return 0;
}
