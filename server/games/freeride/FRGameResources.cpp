/*
 * Hands the base class a fixed table of name and text pairs for this game; the array has static
 * storage, so the returned span never dangles.
 */
#include "FRGameResources.h"

namespace kelvary {

namespace {

// Raise1 with Raise2, and RealRevoke with RealDeposit, read as halves of one sentence.
constexpr GameResources::Text FREE_RIDE_TEXTS[] = {
    {"JCFR_Limit", "Table limit paid"},
    {"JCFR_Pair", "Pair of 10's or Better"},
    {"JCFR_Nothing", "Your hand didn't qualify."},
    {"JCFR_Raise1", "You can place the bet, but"},
    {"JCFR_Raise2", "You don't have enough money to raise it."},
    {"JCFR_RealRevoke", "You can revoke chips by using right mouse button"},
    {"JCFR_RealDeposit", " or you can deposit money to your account before raise."},
};

}  // namespace

std::span<const GameResources::Text> FRGameResources::gameTexts() const { return FREE_RIDE_TEXTS; }

}  // namespace kelvary
