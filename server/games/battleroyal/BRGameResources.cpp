/*
 * Supplies the two surrender texts of Battle Royal as a view of a constant keyed table.
 */
#include "BRGameResources.h"

namespace kelvary {

namespace {

constexpr GameResources::Text BATTLE_ROYAL_TEXTS[] = {
    {"JCBR_Surrend", "You surrendered."},
    {"JCBR_HalfBack", " Half bet has been returned "},
};

}  // namespace

std::span<const GameResources::Text> BRGameResources::gameTexts() const { return BATTLE_ROYAL_TEXTS; }

}  // namespace kelvary
