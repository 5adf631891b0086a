/*
 * Supplies the display names of the roulette bet kinds as constant key and text pairs.
 */
#include "RGameResources.h"

namespace kelvary {

namespace {

// The keys must match the nameKey strings in RouletteLayout's family table, which
// RouletteBet::description looks up. Renaming one here means renaming it there too.
constexpr GameResources::Text ROULETTE_TEXTS[] = {
    {"JCR_BetNameNumber", "Single Number"},
    {"JCR_BetNameColumn", "Column"},
    {"JCR_BetNameDozen", "Dozen"},
    {"JCR_BetNameHighLow", "High/Low"},
    {"JCR_BetNameOddEven", "Even/Odd"},
    {"JCR_BetNameRedBlack", "Red/Black"},
    {"JCR_BetNameSplit", "Split"},
    {"JCR_BetNameFive", "Five/Quint"},
    {"JCR_BetNameTrio", "Trio/Street"},
    {"JCR_BetNameSix", "Six/Double Street"},
    {"JCR_BetNameQuad", "Quad/Corner"},
    {"JCR_BetNameSplitColumns", "Split Columns"},
    {"JCR_BetNameSplitDozens", "Split Dozens"},
    {"JCR_BetNameTrio0002", "Trio 0-00-2"},
};

}  // namespace

std::span<const GameResources::Text> RGameResources::gameTexts() const { return ROULETTE_TEXTS; }

}  // namespace kelvary
