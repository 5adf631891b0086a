// WAVE files: the PCM and IMA ADPCM readers, each on every input, and the choice by first bytes.
#include "AudioFuzzInput.h"

#include "audio/AudioSourceFactory.h"
#include "audio/ImaAdpcmDecoder.h"
#include "audio/PcmWaveDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (auto file = audiofuzz::fileOf(data, size)) {
        zvt::PcmWaveDecoder pcm(std::move(file));
        audiofuzz::drain(pcm);
    }
    if (auto file = audiofuzz::fileOf(data, size)) {
        zvt::ImaAdpcmDecoder adpcm(std::move(file));
        audiofuzz::drain(adpcm);
    }
    if (size >= 4 && data[0] == 'R' && data[1] == 'I' && data[2] == 'F' && data[3] == 'F') {
        if (auto file = audiofuzz::fileOf(data, size)) {
            if (auto source = zvt::AudioSourceFactory::create(std::move(file))) {
                audiofuzz::drain(*source);
            }
        }
    }
    return 0;
}
