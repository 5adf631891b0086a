// libFuzzer target: the JPEG reader on any bytes.
#include "platform/JpegReader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto image = zvt::platform::JpegReader::read(std::span(data, size));
    if (image && (image->isNull() || (image->pixel(0, 0) >> 24) != 0xFF)) {
        __builtin_trap();
    }
    return 0;
}
