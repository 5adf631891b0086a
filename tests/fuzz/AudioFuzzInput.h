// The audio decoders read files: each fuzz input is written to a file of this process first.
#pragma once

#include "audio/AudioFile.h"
#include "audio/AudioSource.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace audiofuzz {

inline std::unique_ptr<zvt::AudioFile> fileOf(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/zvt-audio-fuzz-" + std::to_string(getpid());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return nullptr;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return zvt::AudioFile::open(path);
}

// Reads the source to its end, twice (the second time after a rewind), touching every sample.
inline void drain(zvt::AudioSource& source)
{
    const zvt::AudioFormat format = source.format();
    const std::size_t sampleBytes = format.sampleCode == zvt::audioformat::kSampleFloat ? 4 : 2;
    volatile std::uint8_t sink = 0;
    for (int round = 0; round < 2; ++round) {
        for (zvt::AudioChunk chunk = source.read(2304); !chunk.empty(); chunk = source.read(2304)) {
            const auto* bytes = static_cast<const std::uint8_t*>(chunk.samples);
            const std::size_t count = chunk.frames * format.channels * sampleBytes;
            for (std::size_t i = 0; i < count; ++i) {
                sink = static_cast<std::uint8_t>(sink + bytes[i]);
            }
        }
        source.rewind();
    }
}

}  // namespace audiofuzz
