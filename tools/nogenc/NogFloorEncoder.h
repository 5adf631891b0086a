#pragma once

#include "nog/NogFloor.h"
#include "NogTuning.h"

#include <array>
#include <span>

namespace zvt {

class NogBitWriter;

// Picks a floor for one channel's spectrum and codes it the way NogFloor reads it.
class NogFloorEncoder {
public:
    explicit NogFloorEncoder(const NogFloor& floor);

    // Heights (0..63) wanted at each point for these coefficients.
    NogFloorValues targets(std::span<const float> coefficients, const NogTuning& tuning) const;
    // Codes the targets raised by `raise`, then lifts the points around any of the first
    // `codedEnd` coefficients that would need more than `largest` steps, until none does or the
    // points reach the top. Leaves the decoded curve in `curve`.
    NogFloorValues fit(NogFloorValues targets, int raise, std::span<const float> coefficients, std::size_t codedEnd,
                       int largest, std::span<float> curve) const;
    // The floor flag (set) and the coded values.
    void write(NogBitWriter& writer, const NogFloorValues& coded) const;

private:
    NogFloorValues code(const NogFloorValues& targets) const;
    unsigned cheapestChoice(std::size_t partition, const NogFloorValues& coded, std::size_t first) const;

    const NogFloor& floor_;
    std::array<std::size_t, nogformat::kMaxFloorPoints> sorted_{};  // points by position
};

}  // namespace zvt
