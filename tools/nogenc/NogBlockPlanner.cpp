#include "NogBlockPlanner.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::int64_t kGranule = 1024;     // half a long block: one long block or eight short ones
constexpr std::int64_t kSegment = 128;      // half a short block
constexpr std::int64_t kSegmentsPerGranule = kGranule / kSegment;
constexpr std::int64_t kFirstBoundary = 64;  // centre of the first (short) block's falling slope
constexpr std::int64_t kFirstStart = -128;   // the first short block's tail begins at frame 0
constexpr std::size_t kHistory = 4;          // segments an attack is compared with
constexpr double kAttackRatio = 12.0;        // energy jump (about 11 dB) that counts as an attack
constexpr double kQuietDifference = 30.0;    // sample-to-sample change (16-bit scale) below notice

double segmentEnergy(std::span<const std::span<const float>> channels, std::int64_t from)
{
    double energy = 0.0;
    for (const std::span<const float> samples : channels) {
        const auto length = static_cast<std::int64_t>(samples.size());
        for (std::int64_t t = std::max<std::int64_t>(from, 1); t < std::min(from + kSegment, length); ++t) {
            const double difference = samples[static_cast<std::size_t>(t)] - samples[static_cast<std::size_t>(t - 1)];
            energy += difference * difference;
        }
    }
    return energy;
}

std::vector<NogBlockSize> blockSizes(const std::vector<bool>& shortGranule)
{
    std::vector<NogBlockSize> sizes{NogBlockSize::Short};
    for (const bool isShort : shortGranule) {
        if (isShort)
            sizes.insert(sizes.end(), kSegmentsPerGranule, NogBlockSize::Short);
        else
            sizes.push_back(NogBlockSize::Long);
    }
    return sizes;
}

}  // namespace

std::vector<bool> NogBlockPlanner::shortGranules(std::span<const std::span<const float>> channels,
                                                  std::size_t granules) const
{
    const double quiet = kQuietDifference * kQuietDifference * static_cast<double>(kSegment * channels.size());
    std::vector<bool> result(granules, false);
    std::vector<double> history(kHistory, 0.0);
    for (std::size_t g = 0; g < granules; ++g) {
        for (std::int64_t s = 0; s < kSegmentsPerGranule; ++s) {
            const std::int64_t from = kFirstBoundary + static_cast<std::int64_t>(g) * kGranule + s * kSegment;
            const double energy = segmentEnergy(channels, from);
            double before = 0.0;
            for (const double e : history)
                before += e;
            before /= kHistory;
            if (energy > quiet && energy > kAttackRatio * before) {
                result[g] = true;
                // An attack right after a boundary also reaches into the long block before it.
                if (s == 0 && g > 0)
                    result[g - 1] = true;
            }
            std::rotate(history.begin(), history.begin() + 1, history.end());
            history.back() = energy;
        }
    }
    return result;
}

std::vector<NogPlannedBlock> NogBlockPlanner::plan(std::span<const std::span<const float>> channels,
                                                   std::size_t frames) const
{
    if (frames == 0)
        return {};
    // Enough granules that the last block's output reaches past the last frame: the output
    // of granule g ends at least 576 frames into it.
    const std::size_t granules = frames / kGranule + 2;
    const std::vector<NogBlockSize> sizes = blockSizes(shortGranules(channels, granules));

    std::vector<NogPlannedBlock> blocks;
    std::int64_t start = kFirstStart;
    NogBlockSize previous = NogBlockSize::Short;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // After the last block the stream would go on with long blocks.
        const NogBlockSize next = i + 1 < sizes.size() ? sizes[i + 1] : NogBlockSize::Long;
        const NogBlockShape shape{previous, sizes[i], next};
        const NogWindow& window = NogWindow::of(shape);
        if (!blocks.empty())
            start += static_cast<std::int64_t>(NogWindow::of(blocks.back().shape).rightStart() - window.leftStart());
        blocks.push_back({shape, start});
        if (start + static_cast<std::int64_t>(window.rightStart()) >= static_cast<std::int64_t>(frames))
            break;
        previous = sizes[i];
    }
    return blocks;
}

}  // namespace zvt
