#pragma once

#include "nog/NogFloor.h"
#include "nog/NogFormat.h"
#include "nog/NogImdct.h"
#include "nog/NogInput.h"
#include "nog/NogSetup.h"
#include "nog/NogStatus.h"
#include "nog/NogWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zvt {

// Audio source for a NOG file: 44100 Hz, one or two channels, interleaved 32-bit float samples in
// the 16-bit sample scale. It delivers exactly the frame count of the file's header (less when
// the file is damaged or short) and never reads outside a packet.
class NogDecoder {
public:
    // The channel count a file's first four bytes announce; none for a file that is not NOG.
    static std::optional<NogChannels> channelsOf(std::span<const std::uint8_t, nogformat::kMagicSize> magic);
    // Reads the magic from the input's start; none for no input or a file that is not NOG.
    static std::unique_ptr<NogDecoder> open(std::unique_ptr<NogInput> input);

    // `input` is positioned just after the magic.
    NogDecoder(std::unique_ptr<NogInput> input, NogChannels channels);

    // (sample rate << 16) | (channels << 8) | sample code.
    std::uint32_t formatWord() const;
    NogChannels channels() const { return channels_; }
    std::uint32_t frameCount() const { return headerFrames_; }
    NogStatus status() const { return status_; }

    // Up to `maximumFrames` interleaved frames, channel 0 first; empty at the end of the stream
    // (and for a request of 0 frames). The result stays valid until the next call.
    std::span<const float> read(std::size_t maximumFrames);
    void rewind();

private:
    enum class Tail : std::uint8_t { None, Saved };

    bool decodeBlock();
    bool readPacket();
    void synthesize(NogBlockSize size, const std::array<NogFloorValues, nogformat::kMaxChannels>& floors);
    void overlap(const NogWindow& window);
    void restart();

    std::unique_ptr<NogInput> input_;
    NogChannels channels_;
    std::size_t channelCount_;
    const NogSetup& setup_;
    NogStatus status_ = NogStatus::Ok;
    std::uint32_t headerFrames_ = 0;
    std::uint32_t framesLeft_ = 0;
    NogBlockSize previous_ = NogBlockSize::Short;
    Tail tail_ = Tail::None;

    std::array<std::uint8_t, nogformat::kMaxPacketSize> packet_{};
    std::size_t packetSize_ = 0;
    NogImdct shortImdct_;
    NogImdct longImdct_;
    std::vector<float> residue_;
    std::vector<float> coefficients_;
    std::vector<float> curve_;
    std::vector<float> blocks_;  // one block per channel
    std::vector<float> saved_;   // the tail of the previous block per channel
    std::vector<float> pending_;  // a decoded block's output, interleaved
    std::size_t pendingFrom_ = 0;
    std::size_t pendingFrames_ = 0;
    std::vector<float> output_;
};

}  // namespace zvt
