// libFuzzer target: the client's image loader on any bytes - PNG, JPEG and the combined
// colour-plus-mask forms, with and without dithering.
#include "gui/ImageDecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zvt::DitherRequest dither = size % 2 == 0 ? zvt::DitherRequest::On : zvt::DitherRequest::Off;
    const auto image = zvt::ImageDecoder::decode(std::span(data, size), "fuzz", dither);
    if (image && image->surface.isNull()) {
        __builtin_trap();
    }
    return 0;
}
