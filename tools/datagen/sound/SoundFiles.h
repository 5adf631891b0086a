#pragma once

#include "sound/Audio.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

class FileStore;

// Writes sounds in the forms the mixer plays: 16-bit PCM WAVE, or NOG for long sounds when
// the encoder is built in.
class SoundFiles {
public:
    static std::vector<std::uint8_t> wave(const Audio& audio);
    // Stores `audio` as "<base>.wav" and returns the name.
    static std::string storeWave(FileStore& files, std::string_view base, const Audio& audio);
    // Long audio (44100 Hz) in its file form: NOG, or WAVE without the encoder. Safe to call
    // from several threads at once.
    static std::vector<std::uint8_t> encodeLong(const Audio& audio);
    // The file name of long audio stored under `base`: "<base>.nog" or "<base>.wav".
    static std::string longName(std::string_view base);
};

}  // namespace datagen
