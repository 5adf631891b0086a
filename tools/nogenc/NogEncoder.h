#pragma once

#include "nog/NogFormat.h"
#include "NogTuning.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zvt {

// Encodes 44100 Hz 16-bit PCM into a NOG file. The same input always gives the same bytes.
class NogEncoder {
public:
    static constexpr int kLowestQuality = 0;
    static constexpr int kHighestQuality = 10;
    static constexpr int kNormalQuality = 5;

    // `quality` from kLowestQuality (smallest files) to kHighestQuality.
    NogEncoder(NogChannels channels, int quality);

    // `samples` interleaved, channel 0 first.
    std::vector<std::uint8_t> encode(std::span<const std::int16_t> samples) const;

private:
    NogChannels channels_;
    NogTuning tuning_;
};

}  // namespace zvt
