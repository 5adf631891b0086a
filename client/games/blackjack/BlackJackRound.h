#pragma once

#include "ActionQueue.h"
#include "BJMessages.h"
#include "MaxBetRule.h"
#include "QueueEntry.h"
#include "TableBoxes.h"
#include "TableTexts.h"
#include "TableView.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tabrina {
class TableServices;
}

namespace blackjack {

enum class Phase { Starting, Betting, Opening, Dealing, Insurance, Peek, PlayerTurn, Dealer, Results, RoundOver, Left };
enum class BetSpot { Main, Super7 };
enum class ChipSide { Remove, Add };
enum class PlayerAction { Hit, Stand, Double, Split };
enum class InsuranceChoice { Pass, Insure };
enum class SideBet { Off, On };
enum class StartMode { NewGame, SavedGame };

// What the round does next once everything queued has been shown.
enum class FollowUp { AfterDeal, NextInsurance, AfterPeek, ContinueTurn, Results, EndRound };

using ActionQueue = tabrina::ActionQueue<QueueEntry, FollowUp>;

struct RoundSettings {
    SideBet sideBet = SideBet::On;
    std::int32_t clickButtonDelay = 1000;
};

// The table's round from the first bet to the click that opens the next one: it keeps the
// boxes, talks to the server, queues what the replies show and decides each next step.
class BlackJackRound {
public:
    BlackJackRound(tabrina::TableServices& services, TableView& view, tabrina::MaxBetRule& maxBetRule, TableTexts texts,
                   RoundSettings settings);

    void start(StartMode mode);
    void handleMessage(const mms::MMSIncomingMessage& message);
    void placeChip(std::int32_t box, BetSpot spot, ChipSide side, std::int32_t chip);
    void deal();
    // `nowMs` on any steady clock: a second click within the click delay is ignored.
    void act(PlayerAction action, std::int64_t nowMs);
    void insure(InsuranceChoice choice);
    void continueAfterRound();
    void leave();
    // The view reports the end of the entry it was given.
    void entryDone() { queue_.done(); }

    Phase phase() const { return phase_; }
    // No round is open on the server: before the first bets, while betting, or once the server
    // has closed the settled round and the table waits for the click that clears it.
    bool mayLeave() const
    {
        return phase_ == Phase::Starting || phase_ == Phase::Betting || phase_ == Phase::RoundOver || phase_ == Phase::Left;
    }
    const TableBoxes& boxes() const { return boxes_; }
    const TableLimits& limits() const { return limits_; }
    std::optional<HandPlace> turn() const { return turn_; }
    bool hasSideBet() const { return settings_.sideBet == SideBet::On; }

private:
    void onBetLimits(const mms::MMSIncomingMessage& message);
    void onGameMessage(const mms::MMSIncomingMessage& message);
    void onAck(const BJReply& reply);
    void onNak();
    void onRound(const BJReply& reply);
    void onHand(const BJReply& reply);
    void onFinishOpening(const BJReply& reply);
    void onInsured(const BJReply& reply);
    void onPeekBlackjack(const BJReply& reply);
    void onCard(const BJReply& reply);
    void onSplit(const BJReply& reply);
    void onStand(const BJReply& reply);
    void onDealerCards(const BJReply& reply);
    void onResult(const BJReply& reply);
    void onSuper7(const BJReply& reply);

    void openBetting();
    bool placeMain(Box& box, ChipSide side, std::int32_t chip);
    bool placeSuper7(Box& box, ChipSide side, std::int32_t chip);
    bool acceptsSuper7(std::int32_t amount) const;
    void runFollowUp(FollowUp followUp);
    void finishEntry(const QueueEntry& entry);
    void landPlayerCard(const QueueEntry& entry);
    void countSevens(const QueueEntry& entry, Box& box);
    void afterDeal();
    void askInsurance();
    void peek();
    void continueTurn();
    void startTurn(const HandPlace& place);
    void requestDealer();
    void requestResults();
    void endRound();
    void sendEndRound();
    std::optional<HandPlace> nextActingHand() const;
    bool canAct(const HandPlace& place) const;
    bool everyHandBust() const;
    Toolbar toolbarFor(const HandPlace& place) const;
    std::string pointsText(const HandPlace& place) const;
    void showPoints(const HandPlace& place);
    void showDealerPoints();
    void updateStakes();
    std::optional<HandPlace> placeFor(const BJReply& reply);
    std::int16_t indexOf(const HandPlace& place) const;
    QueueEntry resultEntry(const HandPlace& place, const BJReply& reply) const;
    void report(std::string_view text);

    tabrina::TableServices& services_;
    TableView& view_;
    tabrina::MaxBetRule& maxBetRule_;
    TableTexts texts_;
    RoundSettings settings_;
    TableLimits limits_;
    TableBoxes boxes_;
    ActionQueue queue_;
    Phase phase_ = Phase::Starting;
    std::vector<std::uint8_t> dealerCards_;  // the hole card first, once it is known
    bool holeKnown_ = false;
    std::int32_t dealerLanded_ = 0;
    std::vector<QueueEntry> pendingSuper7_;
    std::vector<HandPlace> insuranceQuestions_;
    std::optional<HandPlace> turn_;
    std::int32_t resultsPending_ = 0;
    bool ending_ = false;
    std::optional<std::int64_t> lastClickMs_;
};

}  // namespace blackjack
