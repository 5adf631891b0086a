#pragma once

#include "audio/AudioFile.h"
#include "audio/AudioSource.h"
#include "audio/WaveHeader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zvt {

// IMA ADPCM WAVE data decoded to 16-bit samples at the file's rate and channels. A header that
// fails its checks, or blocks that would decode to more than kMaxRefillFrames frames at once,
// deliver nothing.
class ImaAdpcmDecoder : public AudioSource {
public:
    static constexpr std::size_t kRefillBytes = 2048;
    static constexpr std::size_t kMaxRefillFrames = 16384;

    explicit ImaAdpcmDecoder(std::unique_ptr<AudioFile> file);

    AudioFormat format() const override { return format_; }
    AudioChunk read(std::size_t maximumFrames) override;
    void rewind() override;

private:
    bool readLayout(const WaveHeader& header);
    void refill();
    void decodeBlock(std::span<const std::uint8_t> block, std::int16_t* out) const;

    std::unique_ptr<AudioFile> file_;
    AudioFormat format_;
    bool valid_ = false;
    std::size_t blockAlign_ = 0;
    std::size_t samplesPerBlock_ = 0;
    std::uint64_t totalFrames_ = 0;
    ChunkSpan data_;
    std::uint64_t dataLeft_ = 0;
    std::uint64_t framesLeft_ = 0;
    std::vector<std::uint8_t> blocks_;
    std::vector<std::int16_t> decoded_;
    std::size_t decodedFrames_ = 0;
    std::size_t decodedFrom_ = 0;
};

}  // namespace zvt
