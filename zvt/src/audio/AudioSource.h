#pragma once

#include "audio/AudioFormat.h"

#include <cstddef>

namespace zvt {

// Interleaved frames handed out by a source; the samples are std::int16_t or float as the
// source's sample code says, and stay valid until the source's next call.
struct AudioChunk {
    const void* samples = nullptr;
    std::size_t frames = 0;

    bool empty() const { return frames == 0; }
};

// A decoder the mixer reads a voice's sound from. Runs on the mixing thread only.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual AudioFormat format() const = 0;
    // At most maximumFrames frames; an empty chunk at the end of the stream.
    virtual AudioChunk read(std::size_t maximumFrames) = 0;
    virtual void rewind() = 0;
};

}  // namespace zvt
