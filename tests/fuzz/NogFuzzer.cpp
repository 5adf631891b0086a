// Feeds arbitrary bytes to the NOG decoder as a whole file: every sample must come out finite,
// with varying request sizes, and again after a rewind.
#include "nog/NogDecoder.h"
#include "nog/NogMemoryInput.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
constexpr std::size_t kSampleLimit = std::size_t{1} << 18;  // keeps huge frame counts quick
constexpr std::array<std::size_t, 4> kRequests{2304, 1, 700, 1472};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::unique_ptr<zvt::NogDecoder> decoder =
        zvt::NogDecoder::open(std::make_unique<zvt::NogMemoryInput>(std::span(data, size)));
    if (!decoder)
        return 0;
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t samples = 0;
        for (std::size_t i = 0; samples < kSampleLimit; ++i) {
            const std::span<const float> piece = decoder->read(kRequests[i % kRequests.size()]);
            if (piece.empty())
                break;
            for (const float sample : piece) {
                if (!std::isfinite(sample))
                    std::abort();
            }
            samples += piece.size();
        }
        decoder->rewind();
    }
    return 0;
}
