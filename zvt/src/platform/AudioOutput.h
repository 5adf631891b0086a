#pragma once

#include <cstdint>
#include <span>

namespace zvt::platform {

// Where the mixer's blocks go: 2304 frames of 44100 Hz stereo 16-bit samples, left first.
// Called from the mixing thread only.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void write(std::span<const std::int16_t> block) = 0;
};

// How a device output takes its blocks: a streaming buffer filled a few blocks ahead before it
// starts and restarted when it runs dry, or blocks handed straight to the device ("waveout").
enum class AudioOutputStyle : std::uint8_t { Streaming, Direct };

}  // namespace zvt::platform
