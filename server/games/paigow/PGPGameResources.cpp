/*
 * Hands the base class this game's name and text pairs; PGPForFunManager shows three of them when
 * it refuses a split.
 */
#include "PGPGameResources.h"

namespace kelvary {

namespace {

constexpr GameResources::Text PAI_GOW_TEXTS[] = {
    {"JCPGP_HandsTie", "Push."},
    {"JCPGP_HighHand", "High Hand"},
    {"JCPGP_LowHand", "Low Hand"},
    {"JCPGP_Win", "wins"},
    {"JCPGP_Lose", "loses"},
    {"JCPGP_NAKSplit", "Sorry, your High Hand must have a higher value than your Low Hand."},
    {"JCPGP_Reselect", "Please re-select cards."},
    {"JCPGP_NAKSelect", "Please select exact two cards to split"},
};

}  // namespace

// The array has static storage, so the span stays valid after the call.
std::span<const GameResources::Text> PGPGameResources::gameTexts() const { return PAI_GOW_TEXTS; }

}  // namespace kelvary
