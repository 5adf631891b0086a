/*
 * Decodes a stream packet by packet into interleaved float frames. read() hands out frames from
 * pending_ and, when none are left, calls decodeBlock(), which reads one packet, has synthesize()
 * turn its floors and residue into windowless time blocks, and has overlap() join them to the tail
 * saved from the block before. The first block after a start or rewind has no such tail and yields
 * no frames. A packet that cannot be read sets framesLeft_ to 0 and leaves the reason in status_,
 * so decoding stays ended until rewind().
 */
#include "nog/NogDecoder.h"

#include "nog/NogBitReader.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::size_t kMaxHalfBlock = nogformat::kLongBlock / 2;
constexpr std::size_t kMaxBlockOutput = 1472;  // a long block after a long one, before a short one
constexpr std::size_t kMixerPassFrames = 2304;  // what the mixer asks for at 44100 Hz
constexpr unsigned kByteBits = 8;
constexpr std::uint32_t kRateShift = 16;
constexpr std::uint32_t kChannelShift = 8;

// Goes from the last byte to the first: 0x34, 0x12 gives 0x1234. More than four bytes would push
// the high ones out.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes)
{
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = (value << kByteBits) | bytes[i];
    return value;
}

// Square-polar coupling undone: channel 0 carried the magnitude, channel 1 the angle.
void decouple(float magnitude, float angle, float& first, float& second)
{
    // One channel takes the magnitude unchanged, and the other is moved from it by the size of the
    // angle, towards zero or past it; the angle's sign picks which. Magnitude 5 with angle 2 gives
    // 5 and 3, with angle -2 it gives 3 and 5; magnitude -5 with angle 2 gives -5 and -3.
    if (magnitude > 0.0F) {
        if (angle > 0.0F) {
            first = magnitude;
            second = magnitude - angle;
        } else {
            second = magnitude;
            first = magnitude + angle;
        }
    } else if (angle > 0.0F) {
        first = magnitude;
        second = magnitude + angle;
    } else {
        second = magnitude;
        first = magnitude - angle;
    }
}

}  // namespace

std::optional<NogChannels> NogDecoder::channelsOf(std::span<const std::uint8_t, nogformat::kMagicSize> magic)
{
    if (std::ranges::equal(magic, nogformat::kMonoMagic))
        return NogChannels::Mono;
    if (std::ranges::equal(magic, nogformat::kStereoMagic))
        return NogChannels::Stereo;
    return std::nullopt;
}

// Null means no input, or a magic that is short or unknown. A decoder that is returned can still
// have the status MissingHeader, since the constructor reads the rest of the header from where
// this leaves the input.
std::unique_ptr<NogDecoder> NogDecoder::open(std::unique_ptr<NogInput> input)
{
    std::array<std::uint8_t, nogformat::kMagicSize> magic{};
    if (!input || input->read(magic) != magic.size())
        return nullptr;
    const std::optional<NogChannels> channels = channelsOf(magic);
    if (!channels)
        return nullptr;
    return std::make_unique<NogDecoder>(std::move(input), *channels);
}

// The enum's numeric value serves as the channel count. It sizes the buffers, so channelCount_
// must be declared ahead of them in the class.
NogDecoder::NogDecoder(std::unique_ptr<NogInput> input, NogChannels channels)
    : input_(std::move(input)),
      channels_(channels),
      channelCount_(static_cast<std::size_t>(channels)),
      setup_(NogSetup::of(channels)),
      shortImdct_(nogformat::kShortBlock),
      longImdct_(nogformat::kLongBlock),
      residue_(channelCount_ * kMaxHalfBlock),
      coefficients_(channelCount_ * kMaxHalfBlock),
      curve_(kMaxHalfBlock),
      blocks_(channelCount_ * nogformat::kLongBlock),
      saved_(channelCount_ * kMaxHalfBlock),
      pending_(channelCount_ * kMaxBlockOutput)
{
    // Room for a whole mixer pass up front, so that usual calls of read() do not reallocate.
    output_.reserve(channelCount_ * kMixerPassFrames);
    std::array<std::uint8_t, nogformat::kHeaderSize - nogformat::kMagicSize> count{};
    if (input_->read(count) != count.size()) {
        status_ = NogStatus::MissingHeader;
        return;
    }
    headerFrames_ = littleEndian(count);
    restart();
}

// The sample rate sits from bit 16 up, the channel count from bit 8 and the sample code below; two
// channels add 0x200.
std::uint32_t NogDecoder::formatWord() const
{
    return (nogformat::kSampleRate << kRateShift) | (static_cast<std::uint32_t>(channelCount_) << kChannelShift) |
           nogformat::kFloatSampleCode;
}

// Tail::None makes the next overlap() save its tail without output, so nothing left from before
// the restart is mixed in.
void NogDecoder::restart()
{
    framesLeft_ = headerFrames_;
    previous_ = NogBlockSize::Short;
    tail_ = Tail::None;
    pendingFrom_ = 0;
    pendingFrames_ = 0;
}

void NogDecoder::rewind()
{
    // Without a header there is no frame count to restart from, so this status is final. The other
    // errors are cleared by a successful seek.
    if (status_ == NogStatus::MissingHeader)
        return;
    if (!input_->seek(nogformat::kHeaderSize)) {
        status_ = NogStatus::SeekFailed;
        framesLeft_ = 0;
        pendingFrames_ = 0;
        return;
    }
    status_ = NogStatus::Ok;
    restart();
}

// The span points into output_ and holds only until the next call, which overwrites or reallocates
// it. Fewer frames than asked for does not mean the end; for a non-zero maximum, only an empty
// result does.
std::span<const float> NogDecoder::read(std::size_t maximumFrames)
{
    if (output_.size() < maximumFrames * channelCount_)
        output_.resize(maximumFrames * channelCount_);
    std::size_t produced = 0;
    while (produced < maximumFrames) {
        if (pendingFrames_ == 0) {
            if (!decodeBlock())
                break;
            // A decoded block may have produced no frames, as the first one does, so
            // pendingFrames_ is tested again.
            continue;
        }
        std::size_t take = pendingFrames_;
        // With a maximum of 1000, two blocks of 600 come out in two calls, while a single block of
        // 1472 is split into 1000 and 472.
        if (take > maximumFrames - produced) {
            // A block that does not fit waits for the next call, unless it alone is too big.
            if (produced > 0)
                break;
            take = maximumFrames;
        }
        std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(pendingFrom_ * channelCount_), take * channelCount_,
                    output_.begin() + static_cast<std::ptrdiff_t>(produced * channelCount_));
        pendingFrom_ += take;
        pendingFrames_ -= take;
        produced += take;
    }
    return std::span<const float>(output_).first(produced * channelCount_);
}

bool NogDecoder::readPacket()
{
    std::array<std::uint8_t, 2> length{};
    if (input_->read(std::span(length).first(1)) != 1) {
        status_ = NogStatus::MissingPackets;
        return false;
    }
    std::size_t size = length[0];
    // Lengths 1 to 255 take one byte. A zero byte announces a two-byte length, lowest byte first:
    // 0, 0x2C, 0x01 means 300.
    if (size == 0) {
        if (input_->read(length) != length.size()) {
            status_ = NogStatus::TruncatedPacket;
            return false;
        }
        size = littleEndian(length);
    }
    // Must come before the read, which would otherwise run past packet_.
    if (size > packet_.size()) {
        status_ = NogStatus::OversizedPacket;
        return false;
    }
    if (input_->read(std::span(packet_).first(size)) != size) {
        status_ = NogStatus::TruncatedPacket;
        return false;
    }
    packetSize_ = size;
    return true;
}

bool NogDecoder::decodeBlock()
{
    if (framesLeft_ == 0)
        return false;
    if (!readPacket()) {
        framesLeft_ = 0;
        return false;
    }
    NogBitReader reader{std::span<const std::uint8_t>(packet_).first(packetSize_)};
    reader.skip(1);  // packet type: always audio
    const NogBlockSize size = reader.read(1) == 1 ? NogBlockSize::Long : NogBlockSize::Short;
    // Short blocks carry no bits about their neighbours, so this value stands for them.
    NogBlockSize next = NogBlockSize::Short;
    if (size == NogBlockSize::Long) {
        reader.skip(1);  // the previous block's size, which the decoder remembers
        next = reader.read(1) == 1 ? NogBlockSize::Long : NogBlockSize::Short;
    }
    // The packet holds the floors of all channels ahead of the residue, and the reader only moves
    // forward, so they are kept here until synthesize() needs them.
    std::array<NogFloorValues, nogformat::kMaxChannels> floors{};
    for (std::size_t c = 0; c < channelCount_; ++c)
        floors[c] = setup_.floor(size).read(reader);
    const std::size_t half = nogformat::blockLength(size) / 2;
    setup_.residue(size).decode(reader, std::span(residue_).first(half * channelCount_));
    synthesize(size, floors);
    overlap(NogWindow::of({previous_, size, next}));
    // Only after overlap(), whose window depends on the size of the block before.
    previous_ = size;
    return true;
}

void NogDecoder::synthesize(NogBlockSize size, const std::array<NogFloorValues, nogformat::kMaxChannels>& floors)
{
    const std::size_t n = nogformat::blockLength(size);
    const std::size_t half = n / 2;
    // Stereo residue alternates magnitude and angle, whereas coefficients_ keeps each channel in
    // its own stretch, kMaxHalfBlock apart even for short blocks.
    if (channels_ == NogChannels::Stereo) {
        for (std::size_t k = 0; k < half; ++k)
            decouple(residue_[2 * k], residue_[2 * k + 1], coefficients_[k], coefficients_[kMaxHalfBlock + k]);
    } else {
        std::copy_n(residue_.begin(), half, coefficients_.begin());
    }
    NogImdct& imdct = size == NogBlockSize::Long ? longImdct_ : shortImdct_;
    const std::span<float> curve = std::span(curve_).first(half);
    for (std::size_t c = 0; c < channelCount_; ++c) {
        const std::span<float> coefficients = std::span(coefficients_).subspan(c * kMaxHalfBlock, half);
        // curve_ is shared by the channels, so each one is rendered and multiplied in before the
        // next overwrites it.
        setup_.floor(size).render(floors[c], curve);
        for (std::size_t k = 0; k < half; ++k)
            coefficients[k] *= curve[k];
        imdct.transform(coefficients, std::span(blocks_).subspan(c * nogformat::kLongBlock, n));
    }
}

void NogDecoder::overlap(const NogWindow& window)
{
    const std::span<const float> shape = window.values();
    const std::size_t n = window.size();
    const std::size_t from = window.leftStart();
    const std::size_t to = window.rightStart();
    for (std::size_t c = 0; c < channelCount_; ++c) {
        float* block = blocks_.data() + c * nogformat::kLongBlock;
        // Samples before `from` are not used below and stay without a window.
        for (std::size_t i = from; i < n; ++i)
            block[i] *= shape[i];
    }
    if (tail_ == Tail::Saved) {
        // Cuts the last block to the frame count of the header: with 500 frames left, a block of
        // 1472 yields 500. pending_ can be overwritten because decodeBlock() runs only when it is
        // used up.
        const std::size_t frames = std::min<std::size_t>(to - from, framesLeft_);
        for (std::size_t c = 0; c < channelCount_; ++c) {
            const float* block = blocks_.data() + c * nogformat::kLongBlock + from;
            const float* saved = saved_.data() + c * kMaxHalfBlock;
            const std::size_t overlapped = std::min(window.leftOverlap(), frames);
            for (std::size_t f = 0; f < overlapped; ++f)
                pending_[f * channelCount_ + c] = block[f] + saved[f];
            for (std::size_t f = overlapped; f < frames; ++f)
                pending_[f * channelCount_ + c] = block[f];
        }
        pendingFrom_ = 0;
        pendingFrames_ = frames;
        framesLeft_ -= static_cast<std::uint32_t>(frames);
    }
    // Has to follow the output above, which still reads the old tail. The zeros clear what a
    // longer earlier tail left behind.
    for (std::size_t c = 0; c < channelCount_; ++c) {
        const auto block = blocks_.begin() + static_cast<std::ptrdiff_t>(c * nogformat::kLongBlock);
        const auto saved = saved_.begin() + static_cast<std::ptrdiff_t>(c * kMaxHalfBlock);
        const auto kept = std::copy(block + static_cast<std::ptrdiff_t>(to), block + static_cast<std::ptrdiff_t>(n), saved);
        std::fill(kept, saved + static_cast<std::ptrdiff_t>(kMaxHalfBlock), 0.0F);
    }
    tail_ = Tail::Saved;
}

}  // namespace zvt
