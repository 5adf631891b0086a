/*
 * Serves the sample data of a PCM WAVE file through one fixed buffer. The constructor checks the
 * header, locates the data chunk and rewinds; only a file that passes all of this becomes valid.
 * After that, read refills the buffer when it is used up and hands out pieces of it, until
 * remainingBytes_ falls below one frame and chunks of zero frames mark the end.
 */
#include "audio/PcmWaveDecoder.h"

#include "audio/WaveHeader.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::uint64_t kAfterFormatFields = 36;  // "data" is searched for from here
constexpr std::uint64_t kSearchStep = 2;
constexpr std::uint32_t kOtherWidthCode = 3;

}  // namespace

PcmWaveDecoder::PcmWaveDecoder(std::unique_ptr<AudioFile> file) : file_(std::move(file))
{
    const auto header = WaveHeader::read(*file_);
    if (!header || header->formatTag != WaveHeader::kPcmTag) {
        return;
    }
    const std::uint32_t bytesPerSample = header->bitsPerSample / 8u;
    format_.rate = header->sampleRate;
    format_.channels = header->channels;
    format_.sampleCode = bytesPerSample == 1 || bytesPerSample == 2 ? bytesPerSample : kOtherWidthCode;
    valid_ = findData();
    if (valid_) {
        rewind();
    }
}

bool PcmWaveDecoder::findData()
{
    for (std::uint64_t at = kAfterFormatFields; at + 8 <= file_->size(); at += kSearchStep) {
        if (!file_->seek(at)) {
            return false;
        }
        const auto tag = file_->readTag();
        if (tag && (*tag)[0] == 'd' && (*tag)[1] == 'a' && (*tag)[2] == 't' && (*tag)[3] == 'a') {
            // This is the position of the chunk's size field, not of the samples: rewind reads the
            // size there, which leaves the file at the first sample.
            dataStart_ = at + 4;
            return true;
        }
    }
    return false;
}

// Counts two bytes per sample, so it holds only for the 16-bit data that read lets through.
std::size_t PcmWaveDecoder::frameBytes() const { return static_cast<std::size_t>(format_.channels) * 2; }

void PcmWaveDecoder::rewind()
{
    bufferFrames_ = 0;
    bufferFrom_ = 0;
    remainingBytes_ = 0;
    if (!valid_ || !file_->seek(dataStart_)) {
        return;
    }
    const auto size = file_->readU32();
    // Limits a declared size that runs past the end of the file: with 1000 bytes and dataStart_
    // 40, at most 956 remain.
    const std::uint64_t available = file_->size() - std::min(file_->size(), dataStart_ + 4);
    remainingBytes_ = size ? std::min<std::uint64_t>(*size, available) : 0;
}

AudioChunk PcmWaveDecoder::read(std::size_t maximumFrames)
{
    // Only 16-bit data is handed out; the mixer skips the other widths by their format word.
    if (!valid_ || format_.sampleCode != audioformat::kSampleInt16 || !format_.isMixable()) {
        return {};
    }
    if (bufferFrom_ == bufferFrames_) {
        const std::size_t bytes = frameBytes();
        const std::size_t wanted = std::min<std::uint64_t>(remainingBytes_ / bytes, kBufferFrames) * bytes;
        const std::size_t got = file_->read(std::span(reinterpret_cast<std::uint8_t*>(buffer_.data()), wanted));
        // A short read ends the data, so the frames just obtained are the last ones until rewind.
        remainingBytes_ = got == wanted ? remainingBytes_ - got : 0;
        bufferFrames_ = got / bytes;
        bufferFrom_ = 0;
    }
    const std::size_t frames = std::min(maximumFrames, bufferFrames_ - bufferFrom_);
    // The chunk points into buffer_, so its samples last only until a later read refills it.
    const AudioChunk chunk{buffer_.data() + bufferFrom_ * format_.channels, frames};
    bufferFrom_ += frames;
    return chunk;
}

}  // namespace zvt
