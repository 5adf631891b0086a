#pragma once

#include "PcmAudio.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace zvt {

class WaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a RIFF WAVE file of 16-bit PCM, one or two channels. Throws WaveError for anything else.
class WaveReader {
public:
    static PcmAudio read(std::span<const std::uint8_t> file);
};

}  // namespace zvt
