/*
 * Supplies the Red Dog table's key and text pairs from a constant array, so the span handed out
 * stays valid throughout the run.
 */
#include "RDGameResources.h"

namespace kelvary {

namespace {

constexpr GameResources::Text RED_DOG_TEXTS[] = {
    {"JCRD_Consecutive", "Cards are consecutive."},
    {"JCRD_Pair", "Pair."},
    {"JCRD_3Kind", "Three Of a Kind!"},
    {"JCRD_Tie", "Player Pushes."},
    {"JCRD_Combination", " Card Spread."},
};

}  // namespace

std::span<const GameResources::Text> RDGameResources::gameTexts() const { return RED_DOG_TEXTS; }

}  // namespace kelvary
