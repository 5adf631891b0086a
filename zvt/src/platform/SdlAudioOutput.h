#pragma once

#include "platform/AudioOutput.h"

#include <cstdint>
#include <memory>

namespace zvt::platform {

// The sound device through SDL's audio queue at 44100 Hz, stereo, 16 bits. A device that fails
// to open stays in place and writes nothing.
class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(AudioOutputStyle style);
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    void write(std::span<const std::int16_t> block) override;
    bool isOpen() const { return device_ != 0; }

private:
    void writeStreaming(std::span<const std::int16_t> block);

    AudioOutputStyle style_;
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    int prebufferLeft_ = 0;
};

}  // namespace zvt::platform
