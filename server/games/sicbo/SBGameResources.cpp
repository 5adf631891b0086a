/*
 * Supplies the names of the sic bo bets as pairs of key and text; the returned span views a
 * constant table with static storage, so it stays valid while the program runs.
 */
#include "SBGameResources.h"

namespace kelvary {

namespace {

constexpr GameResources::Text SICBO_TEXTS[] = {
    {"JCSB_BetNameLow", "Low"},
    {"JCSB_BetNamePairs", "Pairs"},
    {"JCSB_BetNameTriplets", "Triplets"},
    {"JCSB_BetNameAnyTriplets", "AnyTriplets"},
    {"JCSB_BetNameHigh", "High"},
    {"JCSB_BetNameThreeNumTotal", "ThreeNumTotal"},
    {"JCSB_BetNameTwoNumCombo", "TwoNumCombo"},
    {"JCSB_BetNameSingleNumber", "SingleNumber"},
};

}  // namespace

std::span<const GameResources::Text> SBGameResources::gameTexts() const { return SICBO_TEXTS; }

}  // namespace kelvary
