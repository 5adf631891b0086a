#pragma once

#include "QueueEntry.h"
#include "TableBoxes.h"

#include <optional>
#include <string>

namespace blackjack {


// Toolbar 0 hit and stand, 1 adds double, 2 adds split, 3 adds both.
enum class Toolbar : std::int32_t { HitStand = 0, WithDouble = 1, WithSplit = 2, WithDoubleAndSplit = 3 };

struct TableLimits {
    std::int32_t minBet = 500;
    std::int32_t maxBet = 20000;
    std::int32_t minSuper7 = 100;
    std::int32_t maxSuper7 = 1000;
};

// The screen of the table as the round drives it. play() shows a queued entry and reports its
// end through the queue's done(); everything else shows at once.
class TableView {
public:
    virtual ~TableView() = default;

    virtual void play(const QueueEntry& entry) = 0;
    virtual void showBetting(bool open, const std::string& prompt) = 0;
    virtual void showLimits(const std::string& minimum, const std::string& maximum) = 0;
    // Every bet stack and bet label of the boxes.
    virtual void showBets(const TableBoxes& boxes) = 0;
    // One hand's bet chips and bet label; 0 shows neither.
    virtual void showStake(const HandPlace& place, std::int32_t amount) = 0;
    virtual void showPoints(const HandPlace& place, const std::string& text) = 0;
    virtual void showDealerPoints(const std::string& text) = 0;
    // The hand's bet chips slide to the dealer and its bet label goes.
    virtual void loseBet(const HandPlace& place) = 0;
    // Nothing hides every action toolbar and the turn pointer.
    virtual void showToolbar(std::optional<Toolbar> toolbar, const HandPlace& place) = 0;
    virtual void showInsuranceToolbar(std::optional<HandPlace> place) = 0;
    virtual void showDealerBust(bool shown) = 0;
    virtual void showClickToContinue(bool shown) = 0;
    // Cards back to the dealer, stacks, results and points cleared.
    virtual void clearTable() = 0;
    virtual void playSound(TableSound sound) = 0;
    virtual void announceTotal(std::int32_t total) = 0;
};

}  // namespace blackjack
