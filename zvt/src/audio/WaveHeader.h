#pragma once

#include <cstdint>
#include <optional>

namespace zvt {

class AudioFile;

// The start of a RIFF WAVE file up to the bits per sample of its format chunk.
struct WaveHeader {
    static constexpr std::uint16_t kPcmTag = 1;
    static constexpr std::uint16_t kImaAdpcmTag = 17;
    static constexpr std::uint16_t kMp3Tag = 85;
    static constexpr std::uint64_t kFormatTagOffset = 20;
    static constexpr std::uint64_t kFormatChunkSizeOffset = 16;

    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint64_t formatChunkEnd = 0;  // where the chunk after the format chunk starts

    // Reads from offset 0; none when a read fails or a tag is wrong.
    static std::optional<WaveHeader> read(AudioFile& file);
};

// Where a chunk's bytes lie in the file.
struct ChunkSpan {
    std::uint64_t start = 0;
    std::uint64_t size = 0;
};

}  // namespace zvt
