/*
 * Raises audio to 44100 Hz by filling the gap between each frame and its follower with evenly
 * spaced steps, one channel at a time.
 */
#include "PcmAudio.h"

#include <stdexcept>

namespace zvt {

PcmAudio PcmAudio::at44100() const
{
    if (rate == nogformat::kSampleRate)
        return *this;
    // Zero is tested first, since a remainder by zero is undefined.
    if (rate == 0 || nogformat::kSampleRate % rate != 0)
        throw std::invalid_argument("only 11025, 22050 and 44100 Hz can become 44100 Hz");
    const std::size_t factor = nogformat::kSampleRate / rate;
    const auto channelCount = static_cast<std::size_t>(channels);
    const std::size_t count = frames();
    PcmAudio result{nogformat::kSampleRate, channels, std::vector<std::int16_t>(count * factor * channelCount)};
    for (std::size_t f = 0; f < count; ++f) {
        // The last frame has no follower, so it stands in for its own and its value is held.
        const std::size_t following = f + 1 < count ? f + 1 : f;
        for (std::size_t c = 0; c < channelCount; ++c) {
            const long from = samples[f * channelCount + c];
            const long to = samples[following * channelCount + c];
            for (std::size_t j = 0; j < factor; ++j) {
                // At factor 4, going from 100 to 200 writes 100, 125, 150 and 175; the next frame
                // supplies the 200.
                const long step = (to - from) * static_cast<long>(j);
                result.samples[(f * factor + j) * channelCount + c] =
                    static_cast<std::int16_t>(from + step / static_cast<long>(factor));
            }
        }
    }
    return result;
}

}  // namespace zvt
