#pragma once

#include "audio/AudioFile.h"
#include "audio/AudioSource.h"

#include <array>
#include <memory>

namespace zvt {

// 16-bit PCM WAVE data (other sample widths get a format word the mixer skips). A file whose
// header does not read back delivers nothing.
class PcmWaveDecoder : public AudioSource {
public:
    static constexpr std::size_t kBufferFrames = 4096;

    explicit PcmWaveDecoder(std::unique_ptr<AudioFile> file);

    AudioFormat format() const override { return format_; }
    AudioChunk read(std::size_t maximumFrames) override;
    void rewind() override;

private:
    bool findData();
    std::size_t frameBytes() const;

    std::unique_ptr<AudioFile> file_;
    AudioFormat format_;
    bool valid_ = false;
    std::uint64_t dataStart_ = 0;
    std::uint64_t remainingBytes_ = 0;
    std::array<std::int16_t, kBufferFrames * 2> buffer_{};
    std::size_t bufferFrames_ = 0;
    std::size_t bufferFrom_ = 0;
};

}  // namespace zvt
