/*
 * Maps between a table position and the engine's type and spot pair, using tables that load reads
 * from the configuration. positionOf searches just the stretch of positions configured for the
 * type, so that range has to cover each position holding the type, or a bet there is not found.
 */
#include "SicboPositions.h"

#include "base/ConfigManager.h"

#include <algorithm>
#include <string>

namespace sicbo {

namespace {

std::int32_t readInt(std::string_view prefix, const std::string& key)
{
    std::int32_t value = 0;
    zvt::ConfigManager::getInt(prefix, key, value);
    return value;
}

}  // namespace

SicboPositions::SicboPositions(std::vector<Bet> bets, std::array<Range, kTypes> ranges)
    : bets_(std::move(bets)), ranges_(ranges)
{
    // Leaves exactly kPositions entries: a shorter list is filled with default bets and a longer
    // one is cut.
    bets_.resize(kPositions);
}

SicboPositions SicboPositions::load(std::string_view prefix)
{
    std::vector<Bet> bets;
    for (std::int32_t position = 1; position <= kPositions; ++position) {
        const std::string key = "TypeAndSpotToTablePosition.T" + std::to_string(position);
        bets.push_back({readInt(prefix, key + ".VAL1"), readInt(prefix, key + ".VAL2")});
    }
    std::array<Range, kTypes> ranges{};
    for (std::int32_t type = 1; type <= kTypes; ++type) {
        const std::string key = "TypeAndSpotSearchRange.T" + std::to_string(type);
        ranges[static_cast<std::size_t>(type - 1)] = {readInt(prefix, key + ".VAL1"), readInt(prefix, key + ".VAL2")};
    }
    return SicboPositions(std::move(bets), ranges);
}

std::optional<std::int32_t> SicboPositions::positionOf(std::int32_t type, std::int32_t spot) const
{
    if (type < 1 || type > kTypes)
        return std::nullopt;
    const Range& range = ranges_[static_cast<std::size_t>(type - 1)];
    // A range of 0 to 0 becomes 1 to 0, so the loop does not run; when two positions match, the
    // lower one wins.
    for (std::int32_t position = std::max(range.first, 1); position <= std::min(range.last, kPositions); ++position) {
        const Bet& bet = betAt(position);
        if (bet.type == type && bet.spot == spot)
            return position;
    }
    return std::nullopt;
}

}  // namespace sicbo
