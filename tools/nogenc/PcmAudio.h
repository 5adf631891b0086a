#pragma once

#include "nog/NogFormat.h"

#include <cstdint>
#include <vector>

namespace zvt {

// 16-bit PCM audio, interleaved, channel 0 first.
struct PcmAudio {
    std::uint32_t rate = 0;
    NogChannels channels = NogChannels::Mono;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    // The same audio at 44100 Hz: 11025 and 22050 Hz are interpolated linearly between frames.
    PcmAudio at44100() const;
};

}  // namespace zvt
