/*
 * Creates one sound for each effect and one for each total from 1 to 21, keyed below the given
 * prefix, and plays them on request. Both kinds go through playOnce(), which stops the sound
 * before starting it.
 */
#include "TableSounds.h"

#include "audio/Sound.h"

namespace blackjack {

namespace {

// In the order of TableSound.
constexpr std::array<const char*, TableSounds::kEffects> kEffectKeys = {
    "TossChip",        "super7sWin", "waitForBets",    "dealerBlackjack", "playerBlackjack",
    "dealerBust",      "playerBust", "buyInsurance",   "checkForBJ",      "firstCardSeven",
    "playerHasTwoSevens", "playerHasThreeSevens", "playerWins", "playerPushes",
};

void playOnce(zvt::Sound& sound)
{
    // Without the stop, a repeated request would meet a sound still running.
    sound.stop(zvt::Notify::No);
    sound.play(0, 0);
}

}  // namespace

TableSounds::TableSounds(const std::string& prefix)
{
    for (std::size_t i = 0; i < kEffects; ++i)
        effects_[i] = std::make_unique<zvt::Sound>(prefix + ".sounds." + kEffectKeys[i]);
    // Index 0 holds number1 and index 20 holds number21.
    for (std::size_t i = 0; i < totals_.size(); ++i)
        totals_[i] = std::make_unique<zvt::Sound>(prefix + ".sounds.numbers.number" + std::to_string(i + 1));
}

TableSounds::~TableSounds() = default;

// at() throws for a value beyond the effects.
void TableSounds::play(TableSound sound) { playOnce(*effects_.at(static_cast<std::size_t>(sound))); }

void TableSounds::announce(std::int32_t total)
{
    if (total >= 1 && total <= kHighestTotal)
        playOnce(*totals_[static_cast<std::size_t>(total - 1)]);
}

}  // namespace blackjack
