#pragma once

#include <cstddef>
#include <cstdint>

namespace zvt {

// What the mixer produces, and the source formats it accepts.
namespace audioformat {

inline constexpr std::uint32_t kMixRate = 44100;
inline constexpr std::size_t kOutputChannels = 2;
inline constexpr std::size_t kBlockFrames = 2304;  // one mixing pass, about 52.24 ms
inline constexpr double kBlockMilliseconds = 1000.0 * kBlockFrames / kMixRate;

inline constexpr std::uint32_t kSampleInt16 = 2;
inline constexpr std::uint32_t kSampleFloat = 4;  // 32-bit floats in the 16-bit sample scale

}  // namespace audioformat

// A source's sample layout; its word is (rate << 16) | (channels << 8) | sample code.
struct AudioFormat {
    std::uint32_t rate = 0;
    std::uint32_t channels = 0;
    std::uint32_t sampleCode = 0;

    std::uint32_t word() const { return (rate << 16) | (channels << 8) | sampleCode; }

    // Only these are mixed: 11025, 22050 or 44100 Hz, one or two channels, 16-bit or float.
    bool isMixable() const
    {
        const bool rateOk = rate == audioformat::kMixRate || rate == audioformat::kMixRate / 2 ||
                            rate == audioformat::kMixRate / 4;
        const bool codeOk = sampleCode == audioformat::kSampleInt16 || sampleCode == audioformat::kSampleFloat;
        return rateOk && (channels == 1 || channels == 2) && codeOk;
    }
};

}  // namespace zvt
