/*
 * Decodes IMA ADPCM blocks to 16-bit samples. The constructor checks the header and finds the data
 * chunk, and rewind() sets the counters to its start. From then on read() hands out slices of
 * decoded_ and calls refill() once they are used up. The file position is worked out from
 * dataLeft_ at each refill, so rewinding needs no seek. If a check fails, valid_ stays false and
 * each read returns an empty chunk.
 */
#include "audio/ImaAdpcmDecoder.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::uint16_t kAdpcmBits = 4;
constexpr std::uint16_t kExtraSize = 2;
constexpr std::size_t kChannelHeaderBytes = 4;
constexpr std::size_t kStereoGroupBytes = 4;  // eight samples of one channel
constexpr std::size_t kMaxStepIndex = 88;

constexpr std::array<std::int8_t, 16> kIndexTable{-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr std::array<std::int16_t, kMaxStepIndex + 1> kStepTable{
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Compares the four tag characters only and leaves out the literal's terminating zero.
bool isTag(const std::array<std::uint8_t, 4>& tag, const char (&expected)[5])
{
    return std::equal(tag.begin(), tag.end(), expected);
}

// One channel's predictor across a block.
class ImaChannel {
public:
    // The index comes straight from the file, so it is limited to 88 to keep the step lookup
    // inside the table.
    ImaChannel(std::int16_t sample, std::uint8_t index)
        : predictor_(sample), index_(std::min<std::size_t>(index, kMaxStepIndex))
    {
    }

    std::int16_t sample() const { return static_cast<std::int16_t>(predictor_); }

    // Moves the predictor by a fraction of the current step, then adapts the step. From sample 0
    // and index 0 (step 7), nibble 7 adds 0 + 1 + 3 + 7 = 11 and raises the index to 8 (step 16);
    // nibble 15 would subtract 11. The nibble must be below 16, which the callers ensure by
    // masking or shifting.
    std::int16_t next(std::uint8_t nibble)
    {
        const int step = kStepTable[index_];
        int difference = step >> 3;
        if (nibble & 1) difference += step >> 2;
        if (nibble & 2) difference += step >> 1;
        if (nibble & 4) difference += step;
        predictor_ += (nibble & 8) ? -difference : difference;
        // The next nibble builds on the limited value, which also has to fit the 16-bit result.
        predictor_ = std::clamp(predictor_, -32768, 32767);
        index_ = static_cast<std::size_t>(std::clamp<int>(static_cast<int>(index_) + kIndexTable[nibble], 0,
                                                          static_cast<int>(kMaxStepIndex)));
        return sample();
    }

private:
    int predictor_;
    std::size_t index_;
};

}  // namespace

ImaAdpcmDecoder::ImaAdpcmDecoder(std::unique_ptr<AudioFile> file) : file_(std::move(file))
{
    const auto header = WaveHeader::read(*file_);
    if (!header || header->formatTag != WaveHeader::kImaAdpcmTag || header->bitsPerSample != kAdpcmBits ||
        (header->channels != 1 && header->channels != 2)) {
        return;
    }
    format_ = {header->sampleRate, header->channels, audioformat::kSampleInt16};
    valid_ = readLayout(*header);
    rewind();
}

bool ImaAdpcmDecoder::readLayout(const WaveHeader& header)
{
    // Relies on WaveHeader::read() leaving the file just behind the common format fields.
    const auto extraSize = file_->readU16();
    const auto samplesPerBlock = file_->readU16();
    if (!extraSize || *extraSize != kExtraSize || !samplesPerBlock) {
        return false;
    }
    blockAlign_ = header.blockAlign;
    samplesPerBlock_ = *samplesPerBlock;
    // The checks below keep decodeBlock() inside its block. A mono block of 256 bytes may hold 1 +
    // 252 * 2 = 505 samples, and a stereo block of 512 bytes also 505 per channel. Stereo bodies
    // must consist of whole pairs of four-byte groups, as a half pair would put the second
    // channel's bytes past the end.
    const std::size_t headerBytes = kChannelHeaderBytes * header.channels;
    // A block holds its header sample and two samples per data byte and channel.
    if (blockAlign_ <= headerBytes || samplesPerBlock_ == 0 ||
        samplesPerBlock_ > 1 + (blockAlign_ - headerBytes) * 2 / header.channels ||
        (header.channels == 2 && (blockAlign_ - headerBytes) % (2 * kStereoGroupBytes) != 0)) {
        return false;
    }
    constexpr std::uint64_t kNoFact = ~std::uint64_t{0};  // above every 32-bit count
    std::uint64_t factFrames = kNoFact;
    bool haveData = false;
    // Walks the chunks up to the data chunk, so a fact chunk counts only if it comes first. The
    // 64-bit position cannot wrap when a 32-bit size is added.
    for (std::uint64_t at = header.formatChunkEnd; !haveData && at + 8 <= file_->size();) {
        if (!file_->seek(at)) {
            return false;
        }
        const auto tag = file_->readTag();
        const auto size = file_->readU32();
        if (!tag || !size) {
            return false;
        }
        if (isTag(*tag, "fact")) {
            factFrames = file_->readU32().value_or(0);
        } else if (isTag(*tag, "data")) {
            // A size reaching past the end of the file is cut to what is there.
            data_ = {at + 8, std::min<std::uint64_t>(*size, file_->size() - (at + 8))};
            haveData = true;
        }
        at += 8 + static_cast<std::uint64_t>(*size);
    }
    if (!haveData) {
        return false;
    }
    // Without a fact chunk the length comes from the data size: 1000 bytes in blocks of 256 with
    // 505 samples give 3 * 505 + 232 = 1747 frames.
    totalFrames_ = factFrames != kNoFact ? factFrames
                              : (data_.size / blockAlign_) * samplesPerBlock_ + data_.size % blockAlign_;
    return true;
}

void ImaAdpcmDecoder::rewind()
{
    decodedFrames_ = 0;
    decodedFrom_ = 0;
    dataLeft_ = valid_ ? data_.size : 0;
    framesLeft_ = valid_ ? totalFrames_ : 0;
}

void ImaAdpcmDecoder::refill()
{
    decodedFrames_ = 0;
    decodedFrom_ = 0;
    // With both decoded counters at 0, read() returns an empty chunk, and clearing framesLeft_
    // makes later refills end here too.
    if (dataLeft_ == 0 || framesLeft_ == 0 || !file_->seek(data_.start + (data_.size - dataLeft_))) {
        framesLeft_ = 0;
        return;
    }
    // At least one block is read, even if it is larger than kRefillBytes. Blocks of 256 bytes come
    // eight at a time, which is 4040 frames at 505 samples each.
    const std::size_t blockCount = std::max<std::size_t>(1, kRefillBytes / blockAlign_);
    const std::size_t frames = blockCount * samplesPerBlock_;
    if (frames > kMaxRefillFrames) {
        framesLeft_ = 0;
        return;
    }
    blocks_.assign(blockCount * blockAlign_, 0);
    const std::size_t wanted = std::min<std::uint64_t>(blocks_.size(), dataLeft_);
    const std::size_t got = file_->read(std::span(blocks_.data(), wanted));
    // A short read counts as the end of the data, so the next refill stops.
    dataLeft_ = got == wanted ? dataLeft_ - got : 0;
    // Rounds up: 300 bytes in blocks of 256 make two blocks.
    const std::size_t usedBlocks = (got + blockAlign_ - 1) / blockAlign_;  // the last one padded with zeros
    decoded_.resize(frames * format_.channels);
    for (std::size_t b = 0; b < usedBlocks; ++b) {
        decodeBlock(std::span(blocks_).subspan(b * blockAlign_, blockAlign_),
                    decoded_.data() + b * samplesPerBlock_ * format_.channels);
    }
    // Cuts off samples beyond the total length, such as those decoded from padding.
    decodedFrames_ = std::min<std::uint64_t>(usedBlocks * samplesPerBlock_, framesLeft_);
    framesLeft_ -= decodedFrames_;
}

void ImaAdpcmDecoder::decodeBlock(std::span<const std::uint8_t> block, std::int16_t* out) const
{
    const std::size_t channels = format_.channels;
    std::array<ImaChannel, 2> state{ImaChannel{0, 0}, ImaChannel{0, 0}};
    for (std::size_t c = 0; c < channels; ++c) {
        const std::uint8_t* h = block.data() + c * kChannelHeaderBytes;
        // The sample is stored low byte first, followed by the step index. It is itself the
        // block's first output frame.
        state[c] = ImaChannel(static_cast<std::int16_t>(h[0] | h[1] << 8), h[2]);
        out[c] = state[c].sample();
    }
    const std::span<const std::uint8_t> body = block.subspan(channels * kChannelHeaderBytes);
    const std::size_t limit = samplesPerBlock_ - 1;  // samples after the header sample, per channel
    if (channels == 1) {
        for (std::size_t i = 0; i < limit; ++i) {
            const std::uint8_t byte = body[i / 2];
            // The low half of each byte comes first.
            out[1 + i] = state[0].next(i % 2 == 0 ? byte & 0x0F : byte >> 4);
        }
        return;
    }
    constexpr std::size_t kGroupSamples = kStereoGroupBytes * 2;
    for (std::size_t i = 0; i < limit; ++i) {
        const std::size_t group = i / kGroupSamples;
        const std::size_t within = i % kGroupSamples;
        for (std::size_t c = 0; c < 2; ++c) {
            // The channels alternate in groups of four bytes, or eight samples. For i = 9 and the
            // second channel, group 1 and within 1 give body byte (1 * 2 + 1) * 4 + 0 = 12, high
            // half, written to out[21].
            const std::uint8_t byte = body[(group * 2 + c) * kStereoGroupBytes + within / 2];
            out[(1 + i) * 2 + c] = state[c].next(within % 2 == 0 ? byte & 0x0F : byte >> 4);
        }
    }
}

AudioChunk ImaAdpcmDecoder::read(std::size_t maximumFrames)
{
    if (!valid_) {
        return {};
    }
    if (decodedFrom_ == decodedFrames_) {
        refill();
    }
    const std::size_t frames = std::min(maximumFrames, decodedFrames_ - decodedFrom_);
    const AudioChunk chunk{decoded_.data() + decodedFrom_ * format_.channels, frames};
    decodedFrom_ += frames;
    return chunk;
}

}  // namespace zvt
