#pragma once

#include <cstdint>
#include <vector>

namespace tabrina {

enum class LayoutSound { PlaceBets, ChipPlaced };

// The screen of a layout table as its round drives it. showOutcome() runs the table's result
// (the wheel, the dealer and the dice) to its end and then calls the round's resultShown().
class LayoutView {
public:
    virtual ~LayoutView() = default;

    // The chip bar's choice once the limits are known: the first chip worth the minimum, else
    // the bar's default; its value in cents, 0 when the bar offers none.
    virtual std::int32_t chooseDefaultChip(std::int32_t minimum) = 0;
    // The chips on a spot for its stake; 0 clears it.
    virtual void showStake(std::int32_t spot, std::int32_t stake) = 0;
    // The chip bar, with the action bar and the last-bet bar as the bets allow.
    virtual void openBetting(bool actionAllowed, bool lastBetOffered) = 0;
    // The chip bar and the last-bet bar go; nothing can be placed until betting opens again.
    virtual void closeBetting() = 0;
    virtual void showAction(bool shown) = 0;
    virtual void showLastBet(bool shown) = 0;
    virtual void showOutcome(const std::vector<std::int32_t>& outcome) = 0;
    // The end of a shown result: the win stack (0 shows none), the continue bar and what the
    // table marks the outcome with; `celebrate` when a round with a stake won something.
    virtual void showResult(const std::vector<std::int32_t>& outcome, std::int32_t win, bool celebrate) = 0;
    // The table is cleared for the next round; the chips of the spots that won slide to the
    // player, the others to the dealer (none when the round had no stake).
    virtual void clearResult(const std::vector<std::int32_t>& winningSpots, bool hadStake) = 0;
    virtual void playSound(LayoutSound sound) = 0;
    virtual void stopSounds() = 0;
};

}  // namespace tabrina
