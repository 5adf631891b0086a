// Sound files built in memory for the audio tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace audiotest {

using Bytes = std::vector<std::uint8_t>;

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A RIFF WAVE with a "fmt " chunk of 16 bytes and one "data" chunk.
Bytes pcmWave(std::uint32_t rate, std::uint16_t channels, std::span<const std::int16_t> samples);
Bytes eightBitWave(std::uint32_t rate, std::span<const std::uint8_t> samples);
// Format tag and bits as given, no data check: for unrecognised formats.
Bytes waveWithTag(std::uint16_t tag);

// IMA ADPCM: the blocks as given (each blockAlign bytes, the last may be short); a "fact"
// chunk when factFrames is not 0.
Bytes adpcmWave(std::uint16_t channels, std::uint16_t blockAlign, std::uint16_t samplesPerBlock,
                std::span<const std::uint8_t> data, std::uint32_t factFrames);

// MPEG-1 layer III frames of digital silence (1152 frames each) at 44100 or 48000 Hz, stereo.
Bytes silentMp3(std::size_t frameCount, std::uint32_t rate);
// The same behind a "FACT" header with a skip and a play count.
Bytes factMp3(std::size_t frameCount, std::uint32_t skip, std::uint32_t play);

}  // namespace audiotest
