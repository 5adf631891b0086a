/*
 * Finds the MP3 data in its container, feeds it to an Mp3Stream in pieces and hands out the
 * decoded floats. The constructor decodes the first audible frames to learn the format, and they
 * stay pending for the first read(). Leading frames are skipped and an optional play count ends
 * the sound early. Once ended_ is set, only rewind() can clear it.
 */
#include "audio/Mp3Decoder.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::uint64_t kFactLengthOffset = 4;
constexpr std::uint32_t kFactSkipField = 4;   // header length from which the skip count is present
constexpr std::uint32_t kFactPlayField = 8;   // ... and the play count
constexpr std::uint64_t kFactAudioOffset = 8;  // the audio starts this far past the header length
constexpr int kDecodesAfterInput = 2;

bool hasTag(const std::optional<std::array<std::uint8_t, 4>>& tag, const char (&expected)[5])
{
    return tag && std::equal(tag->begin(), tag->end(), expected);
}

}  // namespace

Mp3Decoder::Mp3Decoder(std::unique_ptr<AudioFile> file) : file_(std::move(file))
{
    // Has to come before restart(), which copies the span and the skip and play counts found here.
    locateAudio();
    restart();
    if (ended_ || !decodeFrames()) {
        ended_ = true;
        return;
    }
    format_ = {stream_->rate(), stream_->channels(), audioformat::kSampleFloat};
}

void Mp3Decoder::locateAudio()
{
    audio_ = {0, file_->size()};
    file_->seek(0);
    const auto magic = file_->readTag();
    if (hasTag(magic, "RIFF")) {
        locateRiffAudio();
    } else if (hasTag(magic, "FACT")) {
        locateFactAudio();
    }
}

void Mp3Decoder::locateRiffAudio()
{
    // Cleared first, so that each early return leaves nothing to play.
    audio_ = {};
    const auto header = WaveHeader::read(*file_);
    if (!header) {
        return;
    }
    for (std::uint64_t at = header->formatChunkEnd; at + 8 <= file_->size();) {
        file_->seek(at);
        const auto tag = file_->readTag();
        const auto size = file_->readU32();
        if (!tag || !size) {
            return;
        }
        if (hasTag(tag, "fact")) {
            playFrames_ = file_->readU32().value_or(0);
        } else if (hasTag(tag, "data")) {
            audio_ = {at + 8, std::min<std::uint64_t>(*size, file_->size() - (at + 8))};
            return;
        }
        at += 8 + static_cast<std::uint64_t>(*size);
    }
}

void Mp3Decoder::locateFactAudio()
{
    audio_ = {};
    file_->seek(kFactLengthOffset);
    const auto length = file_->readU32();
    if (!length) {
        return;
    }
    if (*length >= kFactSkipField) {
        skipFrames_ = file_->readU32().value_or(kDefaultSkipFrames);
    }
    if (*length >= kFactPlayField) {
        playFrames_ = file_->readU32().value_or(0);
    }
    // With a header length of 8, the skip count is at 8, the play count at 12 and the audio at 16.
    // The sum is formed in 64 bits, so a huge length cannot wrap.
    const std::uint64_t start = *length + kFactAudioOffset;
    if (start < file_->size()) {
        audio_ = {start, file_->size() - start};
    }
}

void Mp3Decoder::restart()
{
    // A new stream drops the input and decoder state left from the previous run.
    stream_ = std::make_unique<Mp3Stream>();
    audioLeft_ = audio_.size;
    playLeft_ = playFrames_;
    skipLeft_ = skipFrames_;
    pendingFrom_ = 0;
    pendingFrames_ = 0;
    ended_ = audio_.size == 0 || !file_->seek(audio_.start);
}

void Mp3Decoder::rewind()
{
    // A format without a rate means that the first decode failed; such a file stays silent after a
    // rewind.
    const bool playable = format_.rate != 0;
    restart();
    ended_ = ended_ || !playable;
}

Mp3Decoder::Feed Mp3Decoder::feedPiece()
{
    const std::size_t wanted = std::min<std::uint64_t>(audioLeft_, piece_.size());
    if (wanted == 0) {
        return Feed::Exhausted;
    }
    const std::size_t got = file_->read(std::span(piece_.data(), wanted));
    audioLeft_ = got == wanted ? audioLeft_ - got : 0;
    if (got == 0) {
        return Feed::Exhausted;
    }
    stream_->feed(std::span(piece_.data(), got));
    return Feed::Fed;
}

bool Mp3Decoder::decodeFrames()
{
    int decodesLeft = kDecodesAfterInput;
    // Repeats because the skip can swallow whole frames: with 576 samples a frame, skipping 1105
    // takes all of the first and 529 of the second, leaving 47 pending.
    while (pendingFrames_ == 0) {
        const Mp3Stream::Result result = stream_->decode();
        if (result == Mp3Stream::Result::Error) {
            return false;
        }
        if (result == Mp3Stream::Result::NeedMore) {
            // Once the input is used up, the stream gets two more decodes to deliver what it still
            // holds before the end is reported.
            if (feedPiece() == Feed::Exhausted && decodesLeft-- == 0) {
                return false;
            }
            continue;
        }
        // At least 1, to avoid dividing by zero.
        const std::size_t channels = std::max<std::uint32_t>(stream_->channels(), 1);
        const std::size_t frames = stream_->samples().size() / channels;
        const std::size_t skipped = std::min<std::size_t>(frames, skipLeft_);
        skipLeft_ -= static_cast<std::uint32_t>(skipped);
        pendingFrom_ = skipped;
        pendingFrames_ = frames - skipped;
    }
    return true;
}

AudioChunk Mp3Decoder::read(std::size_t maximumFrames)
{
    if (ended_ || maximumFrames == 0) {
        return {};
    }
    // A later frame may carry another channel count than the first; its samples would not fit
    // the format the mixer reads them with, so the sound ends there.
    if (!decodeFrames() || stream_->channels() != format_.channels) {
        ended_ = true;
        return {};
    }
    std::size_t frames = std::min(maximumFrames, pendingFrames_);
    // A play count of 0 sets no limit. Otherwise the sound ends when the count is used up, even if
    // more audio follows.
    if (playFrames_ != 0) {
        frames = std::min<std::size_t>(frames, playLeft_);
        playLeft_ -= static_cast<std::uint32_t>(frames);
        if (frames == 0) {
            ended_ = true;
            return {};
        }
    }
    // Points into the stream's own samples. They stay valid while part of them is pending, since
    // decodeFrames() decodes only when nothing is.
    const AudioChunk chunk{stream_->samples().data() + pendingFrom_ * format_.channels, frames};
    pendingFrom_ += frames;
    pendingFrames_ -= frames;
    return chunk;
}

}  // namespace zvt
