#pragma once

#include "NogBitWriter.h"
#include "NogFloorEncoder.h"
#include "NogMdct.h"
#include "NogResidueEncoder.h"
#include "nog/NogSetup.h"
#include "NogTuning.h"
#include "nog/NogWindow.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zvt {

// Turns one block of every channel into one packet: transform, floors, quantization, coupling and
// residue, raising the floors until the packet fits in 1024 bytes.
class NogBlockEncoder {
public:
    NogBlockEncoder(NogChannels channels, const NogTuning& tuning);

    // `channels`: one span per channel in the 16-bit sample scale; `start` may lie before 0 or
    // run past the end, where the signal counts as silence.
    std::vector<std::uint8_t> encode(std::span<const std::span<const float>> channels, NogBlockShape shape,
                                     std::int64_t start);

private:
    struct Sized {
        NogMdct mdct;
        NogFloorEncoder floor;
        NogResidueEncoder residue;
    };

    Sized& sized(NogBlockSize size) { return sized_[size == NogBlockSize::Long ? 1 : 0]; }
    void transform(std::span<const float> samples, const NogWindow& window, std::int64_t start, NogMdct& mdct,
                   std::span<float> coefficients);
    void quantize(std::span<const float> coefficients, std::span<const float> curve, std::size_t codedEnd,
                  int largest, std::span<int> quantized) const;
    // The quantized channels as one residue vector: interleaved and coupled for two channels.
    std::span<const int> residueVector(std::size_t half);
    void couple(std::size_t half, std::span<int> residue) const;
    NogBitWriter writePacket(NogBlockShape shape, std::span<const NogFloorValues> coded,
                             std::span<const int> residue, const Sized& sized) const;

    NogChannels channels_;
    std::size_t channelCount_;
    NogTuning tuning_;
    const NogSetup& setup_;
    std::array<Sized, 2> sized_;  // for short and long blocks
    std::vector<float> windowed_;
    std::vector<float> coefficients_;
    std::vector<float> curve_;
    std::vector<int> quantized_;
    std::vector<int> residue_;
};

}  // namespace zvt
