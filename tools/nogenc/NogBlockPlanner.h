#pragma once

#include "nog/NogWindow.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zvt {

struct NogPlannedBlock {
    NogBlockShape shape;
    std::int64_t start;  // stream position of the block's first sample (negative before the start)
};

// Chooses the block sizes: long blocks, and eight short ones in each stretch of 1024 samples
// where a sudden attack would otherwise smear noise ahead of it. The first block is short and
// is placed so that its tail, where the decoder's output begins, starts at frame 0.
class NogBlockPlanner {
public:
    // `channels` holds one span per channel, each `frames` long, in the 16-bit sample scale.
    std::vector<NogPlannedBlock> plan(std::span<const std::span<const float>> channels, std::size_t frames) const;

private:
    std::vector<bool> shortGranules(std::span<const std::span<const float>> channels, std::size_t granules) const;
};

}  // namespace zvt
