/*
 * Supplies the jackpot caption that the slot machine adds to the shared texts.
 */
#include "SlotGameResources.h"

namespace kelvary {

namespace {

constexpr GameResources::Text SLOT_TEXTS[] = {
    {"JCSlot_Jackpot", "  JACKPOT"},
};

}  // namespace

std::span<const GameResources::Text> SlotGameResources::gameTexts() const { return SLOT_TEXTS; }

}  // namespace kelvary
