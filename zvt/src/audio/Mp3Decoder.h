#pragma once

#include "audio/AudioFile.h"
#include "audio/AudioSource.h"
#include "audio/Mp3Stream.h"
#include "audio/WaveHeader.h"

#include <array>
#include <memory>

namespace zvt {

// MP3 audio from a plain stream, a RIFF WAVE of format 85, or a file with the "FACT" header,
// decoded to floats. A stream whose first frame does not decode delivers nothing.
class Mp3Decoder : public AudioSource {
public:
    static constexpr std::size_t kPieceBytes = 8192;
    static constexpr std::uint32_t kDefaultSkipFrames = 1105;

    explicit Mp3Decoder(std::unique_ptr<AudioFile> file);

    AudioFormat format() const override { return format_; }
    AudioChunk read(std::size_t maximumFrames) override;
    void rewind() override;

private:
    enum class Feed : std::uint8_t { Fed, Exhausted };

    void locateAudio();
    void locateRiffAudio();
    void locateFactAudio();
    void restart();
    Feed feedPiece();
    // Decodes until frames are pending; false at the end of the stream.
    bool decodeFrames();

    std::unique_ptr<AudioFile> file_;
    std::unique_ptr<Mp3Stream> stream_;
    AudioFormat format_;
    bool ended_ = true;
    ChunkSpan audio_;
    std::uint32_t playFrames_ = 0;  // 0: all
    std::uint32_t skipFrames_ = kDefaultSkipFrames;

    std::uint64_t audioLeft_ = 0;
    std::uint32_t playLeft_ = 0;
    std::uint32_t skipLeft_ = 0;
    std::array<std::uint8_t, kPieceBytes> piece_{};
    std::size_t pendingFrom_ = 0;  // in frames, into the stream's samples
    std::size_t pendingFrames_ = 0;
};

}  // namespace zvt
