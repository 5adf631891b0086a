#pragma once

#include "platform/AudioOutput.h"

namespace zvt::platform {

// An output that plays nothing: a device that failed to open, or a machine without sound.
class NullAudioOutput : public AudioOutput {
public:
    void write(std::span<const std::int16_t>) override {}
};

}  // namespace zvt::platform
