/*
 * Runs a blackjack table from the client's side as a chain of phases: betting, opening, dealing,
 * insurance, peek, the player's turns, the dealer, results and the end of the round. Player calls
 * send requests; the replies change the boxes and the dealer's cards and push movements onto the
 * queue. The step that follows is set with then(), so it waits until the movements have been
 * shown. Most handlers check phase_ first and drop what does not belong to it. Card data is stored
 * when a reply comes, but points are shown as cards land.
 */
#include "BlackJackRound.h"

#include "TableServices.h"

#include "MessageTypes.h"

#include <algorithm>

namespace blackjack {

namespace {

// The second step placeSuper7 tries when the chosen chip does not fit the side bet's limits.
constexpr std::int32_t kSuper7Retry = 100;
constexpr std::int32_t kFirstCards = 3;
constexpr std::int32_t kHoleIndex = 0;
constexpr std::int32_t kUpIndex = 1;

// Calculates in 64 bits and clamps, so that adding a chip near the top of the range stays at
// INT32_MAX instead of overflowing.
std::int32_t changed(std::int32_t amount, ChipSide side, std::int32_t chip)
{
    const std::int64_t result = side == ChipSide::Add ? std::int64_t{amount} + chip : std::int64_t{amount} - chip;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(result, INT32_MIN, INT32_MAX));
}

bool is(const BJReply& reply, BJCode code) { return reply.code == static_cast<std::int32_t>(code); }

}  // namespace

// The queue calls back into this object in three ways: to show an entry, to book it once shown,
// and to take the next step. The callbacks hold this, so a moved or copied round would leave them
// pointing at the old object.
BlackJackRound::BlackJackRound(tabrina::TableServices& services, TableView& view, tabrina::MaxBetRule& maxBetRule,
                               TableTexts texts, RoundSettings settings)
    : services_(services),
      view_(view),
      maxBetRule_(maxBetRule),
      texts_(std::move(texts)),
      settings_(settings),
      queue_([this](const QueueEntry& entry) { view_.play(entry); },
             [this](const QueueEntry& entry) { finishEntry(entry); },
             [this](FollowUp followUp) { runFollowUp(followUp); })
{
}

// A new game goes on in steps: the reply to Start makes onGameMessage ask for the limits, and
// their arrival opens the betting. A saved game sends just its finish request.
void BlackJackRound::start(StartMode mode)
{
    if (mode == StartMode::SavedGame) {
        services_.send(mms::MMSOutgoingMessage(mms::VEXO_FinishSavedGame, mms::STATUS_REQUEST));
        return;
    }
    services_.send(*BJMessages::start(hasSideBet() ? 1 : 0));
}

void BlackJackRound::leave()
{
    services_.send(*BJMessages::request(BJCode::EndGame));
    queue_.clear();
    // From here on handleMessage drops whatever still arrives.
    phase_ = Phase::Left;
}

// ---- Incoming ------------------------------------------------------------------------------

void BlackJackRound::handleMessage(const mms::MMSIncomingMessage& message)
{
    if (phase_ == Phase::Left)
        return;
    switch (message.getType()) {
    case mms::VEXO_SaveStateSTART:
        if (message.getStatus() == mms::STATUS_NAK)
            report("Cannot start saved state.\n");
        break;
    case mms::VEXO_SaveStateEND:
        if (message.getStatus() == mms::STATUS_NAK)
            report("Cannot end saved state.\n");
        break;
    case mms::VEXO_BetLimits:
        onBetLimits(message);
        break;
    case mms::VEXO_GameSpecific:
        onGameMessage(message);
        break;
    default:
        break;
    }
}

void BlackJackRound::onBetLimits(const mms::MMSIncomingMessage& message)
{
    // A second answer with limits must not reopen the betting during a round.
    if (phase_ != Phase::Starting)
        return;
    if (message.getStatus() == mms::STATUS_NAK) {
        report("Cannot get bet limits.\n");
    } else {
        constexpr std::size_t kEntrySize = 8;
        mms::MMSIncomingMessage in(message.getType(), message.getStatus(), message.parts());
        // The first part holds the main bet's limits and the second those of the side bet, each
        // with the maximum before the minimum. With a single part the side bet's limits stay as
        // they were.
        const std::int32_t entries = std::min(message.getPartCount(), 2);
        for (std::int32_t entry = 0; entry < entries; ++entry) {
            if (entry > 0)
                in.nextPart();
            // A short part ends the reading; limits read so far are kept and betting opens all the
            // same, as it does after a refusal.
            if (message.parts()[static_cast<std::size_t>(entry)].size() < kEntrySize)
                break;
            const std::int32_t maximum = in.readInt();
            const std::int32_t minimum = in.readInt();
            (entry == 0 ? limits_.maxBet : limits_.maxSuper7) = maximum;
            (entry == 0 ? limits_.minBet : limits_.minSuper7) = minimum;
        }
    }
    view_.showLimits(texts_.limit(texts_.minBet, limits_.minBet), texts_.limit(texts_.maxBet, limits_.maxBet));
    openBetting();
}

void BlackJackRound::onGameMessage(const mms::MMSIncomingMessage& message)
{
    const std::optional<BJReply> reply = BJMessages::read(message);
    if (!reply) {
        report("Server error: wrong packet type returned.\n");
        return;
    }
    // A refusal is handled by phase alone; the code in its header is not looked at.
    if (reply->status == mms::STATUS_NAK) {
        onNak();
        return;
    }
    switch (static_cast<BJCode>(reply->code)) {
    case BJCode::Start:
        if (phase_ == Phase::Starting)
            services_.send(*BJMessages::betLimits(hasSideBet() ? 1 : 0));
        break;
    case BJCode::Round: onRound(*reply); break;
    case BJCode::Hand: onHand(*reply); break;
    case BJCode::FinishOpening: onFinishOpening(*reply); break;
    case BJCode::Insure: onInsured(*reply); break;
    // One code with two answers: without cards the dealer has no blackjack and play goes on; with
    // a card it is the hole card of a dealer's blackjack.
    case BJCode::CheckBlackjack:
        if (reply->cards.empty())
            onAck(*reply);
        else
            onPeekBlackjack(*reply);
        break;
    case BJCode::Hit:
    case BJCode::Double: onCard(*reply); break;
    case BJCode::Split: onSplit(*reply); break;
    case BJCode::Stand: onStand(*reply); break;
    case BJCode::DealerCards: onDealerCards(*reply); break;
    case BJCode::Bust:
    case BJCode::Win:
    case BJCode::Lose:
    case BJCode::Push:
    case BJCode::Blackjack: onResult(*reply); break;
    case BJCode::Super7Result: onSuper7(*reply); break;
    case BJCode::EndRound: onAck(*reply); break;
    default: break;
    }
}

void BlackJackRound::onAck(const BJReply& reply)
{
    // Checked against the phase, so that a stray answer cannot start the players' turns. The end
    // of the round is accepted in any phase but Left.
    if (is(reply, BJCode::CheckBlackjack) && phase_ == Phase::Peek) {
        services_.showMessage(texts_.dealerHasNoBlackjack);
        continueTurn();
    } else if (is(reply, BJCode::EndRound)) {
        endRound();
    }
}

// Recovers from a refused request. In the player's turn and at insurance the same question is put
// again, since the refused request had hidden its toolbar; from the opening to the results the
// round is given up. Other phases just report.
void BlackJackRound::onNak()
{
    report("Not acknowledged command received.\n");
    switch (phase_) {
    case Phase::PlayerTurn:
        // While the queue is busy nothing is done here: its follow-up will bring the toolbar back.
        if (turn_ && queue_.isIdle())
            startTurn(*turn_);
        break;
    case Phase::Insurance:
        if (queue_.isIdle())
            askInsurance();
        break;
    case Phase::Opening:
    case Phase::Dealing:
    case Phase::Peek:
    case Phase::Dealer:
    case Phase::Results:
        // Several requests can be open at once, such as one per hand, and each may be refused;
        // ending_ lets only the first refusal send EndRound.
        if (!ending_) {
            queue_.clear();
            sendEndRound();
        }
        break;
    default:
        break;
    }
}

void BlackJackRound::onRound(const BJReply& reply)
{
    if (phase_ != Phase::Opening)
        return;
    // A reply without an id shows round 0.
    const std::uint32_t id = reply.roundId.value_or(0);
    services_.setRoundNumber(id);
    services_.showMessage(texts_.round(id));
    // The old hands must go before the Hand requests are sent, because their replies fill the
    // boxes again.
    boxes_.clearHands();
    dealerCards_.clear();
    holeKnown_ = false;
    dealerLanded_ = 0;
    pendingSuper7_.clear();
    for (std::int32_t b = 0; b < TableBoxes::kBoxes; ++b) {
        const Box& box = boxes_.box(b);
        if (box.bet >= 1)
            services_.send(*BJMessages::request(BJCode::Hand, box.bet, box.super7Bet, static_cast<std::int16_t>(b)),
                           tabrina::Answer::None);
    }
    // Sent after the Hand requests: onFinishOpening deals from the cards that onHand has stored.
    services_.send(*BJMessages::request(BJCode::FinishOpening));
}

void BlackJackRound::onHand(const BJReply& reply)
{
    if (phase_ != Phase::Opening)
        return;
    const std::optional<std::int32_t> boxIndex = boxes_.boxWithBet(reply.handIndex);
    if (!boxIndex) {
        report("Wrong hand number received.\n");
        return;
    }
    // Both cards are needed, as onFinishOpening reads index 0 and 1 of each active hand.
    if (reply.cards.size() < 2) {
        report("Server error: wrong packet type returned.\n");
        return;
    }
    Box& box = boxes_.box(*boxIndex);
    // Where the amounts differ, the server's one is taken over, for the main bet here and for the
    // side bet below.
    if (box.bet != reply.amountA) {
        report("Different amount of bet in client and server data.\nClient bet data are set to that of the server.\n");
        box.bet = reply.amountA;
    }
    if (box.super7Bet != reply.amountB) {
        report("Different amount of Super7 bet in client and server data.\nClient bet data are set to that of the server.\n");
        box.super7Bet = reply.amountB;
    }
    HandSlot& hand = box.slots[0];
    hand.active = true;
    hand.bet = box.bet;
    // The cards are known from now on but not yet shown; landPlayerCard raises the count of landed
    // cards as each one arrives.
    hand.cards.assign(reply.cards.begin(), reply.cards.begin() + 2);
}

// The cards fly as at a live table: every hand's first card, the dealer's hole card, every
// hand's second card, the dealer's up card.
void BlackJackRound::onFinishOpening(const BJReply& reply)
{
    if (phase_ != Phase::Opening || reply.cards.empty()) {
        report("Server error: wrong packet type returned.\n");
        return;
    }
    // Set before the first push, because a view that finishes entries at once can run them during
    // the call.
    phase_ = Phase::Dealing;
    // Until the hole card is known, dealerCards_ starts with the up card. Once holeKnown_ is set,
    // the hole card stands at the front and the up card behind it.
    dealerCards_ = {reply.cards[0]};
    view_.showBets(boxes_);
    const std::vector<HandPlace> hands = boxes_.activeHands();
    for (std::int32_t card = 0; card < 2; ++card) {
        for (const HandPlace& place : hands)
            queue_.push(QueueEntry::handCard(place, card, boxes_.hand(place).cards[static_cast<std::size_t>(card)]));
        // The hole card goes into the queue with code 0 and face down, since its value has not
        // been sent yet.
        queue_.push(card == 0 ? QueueEntry::dealerCard(kHoleIndex, 0, Face::Down)
                              : QueueEntry::dealerCard(kUpIndex, reply.cards[0], Face::Up));
    }
    // Side bet results that came during the opening wait until here, so that they are shown after
    // the cards they depend on.
    for (QueueEntry& entry : pendingSuper7_)
        queue_.push(std::move(entry));
    pendingSuper7_.clear();
    queue_.then(FollowUp::AfterDeal);
}

void BlackJackRound::onInsured(const BJReply& reply)
{
    const std::optional<HandPlace> place = placeFor(reply);
    if (!place || phase_ != Phase::Insurance)
        return;
    HandSlot& hand = boxes_.hand(*place);
    // The reply carries the amount insured, 0 when the player declined. Declining moves no chips
    // but still leads to the next question.
    hand.insurance = reply.amountA;
    if (reply.amountA > 0) {
        queue_.push(QueueEntry::handEntry(EntryKind::InsuranceChips, *place, reply.amountA));
        updateStakes();
    }
    if (!insuranceQuestions_.empty())
        insuranceQuestions_.erase(insuranceQuestions_.begin());
    queue_.then(FollowUp::NextInsurance);
}

void BlackJackRound::onPeekBlackjack(const BJReply& reply)
{
    if (phase_ != Phase::Peek)
        return;
    // Put before the up card, which keeps the order that a known hole card calls for.
    // onDealerCards then does not take its first card for the hole card.
    dealerCards_.insert(dealerCards_.begin(), reply.cards[0]);
    holeKnown_ = true;
    QueueEntry entry = QueueEntry::dealerEntry(EntryKind::PeekHoleCard, kHoleIndex, reply.cards[0]);
    entry.sound = TableSound::DealerBlackjack;
    queue_.push(entry);
    queue_.then(FollowUp::AfterPeek);
}

void BlackJackRound::onCard(const BJReply& reply)
{
    const std::optional<HandPlace> place = placeFor(reply);
    if (!place || phase_ != Phase::PlayerTurn || reply.cards.empty())
        return;
    HandSlot& hand = boxes_.hand(*place);
    if (is(reply, BJCode::Double)) {
        // A doubled hand gets one card and no further turn: finished makes canAct refuse it, and
        // ContinueTurn goes on to the next hand. The queue entry carries the new stake, so a bet
        // of 500 shows 1000 when the chips land.
        hand.bet *= 2;
        hand.finished = true;
        queue_.push(QueueEntry::handEntry(EntryKind::DoubleChips, *place, hand.bet));
        updateStakes();
    }
    hand.cards.push_back(reply.cards[0]);
    // The index is taken after the card was added: the third card of a hand gets index 2.
    QueueEntry entry = QueueEntry::handCard(*place, static_cast<std::int32_t>(hand.cards.size()) - 1, reply.cards[0]);
    entry.lay = is(reply, BJCode::Double) ? Lay::Sideways : Lay::Straight;
    queue_.push(entry);
    queue_.then(FollowUp::ContinueTurn);
}

void BlackJackRound::onSplit(const BJReply& reply)
{
    const std::optional<HandPlace> place = placeFor(reply);
    if (!place || phase_ != Phase::PlayerTurn || reply.cards.size() < 2)
        return;
    if (boxes_.box(place->box).split) {
        // The server repeats its answer to a hand it had split already; nothing moves.
        queue_.then(FollowUp::ContinueTurn);
        return;
    }
    boxes_.split(place->box, reply.amountA);
    // The hand moves apart first, with the stake that each part will show; then each part receives
    // its second card, at index 1.
    queue_.push(QueueEntry::handEntry(EntryKind::MoveApart, {place->box, TableBoxes::kSplitFirst}, reply.amountA));
    for (const std::int32_t slot : {TableBoxes::kSplitFirst, TableBoxes::kSplitSecond}) {
        const HandPlace part{place->box, slot};
        const std::uint8_t card = reply.cards[static_cast<std::size_t>(slot - TableBoxes::kSplitFirst)];
        boxes_.hand(part).cards.push_back(card);
        queue_.push(QueueEntry::handCard(part, 1, card));
    }
    // The first part plays at once; the second gets its turn through nextActingHand.
    turn_ = HandPlace{place->box, TableBoxes::kSplitFirst};
    updateStakes();
    queue_.then(FollowUp::ContinueTurn);
}

void BlackJackRound::onStand(const BJReply& reply)
{
    const std::optional<HandPlace> place = placeFor(reply);
    if (!place || phase_ != Phase::PlayerTurn)
        return;
    // Marked before the points are shown, so that a soft hand now reads as one total.
    boxes_.hand(*place).finished = true;
    showPoints(*place);
    queue_.then(FollowUp::ContinueTurn);
}

void BlackJackRound::onDealerCards(const BJReply& reply)
{
    if (phase_ != Phase::Dealer)
        return;
    std::size_t next = 0;
    // The first card is the hole card unless the peek has already shown it. For {hole, a, b} the
    // hole card is turned over, then a and b are dealt with index 2 and 3.
    if (!holeKnown_ && !reply.cards.empty()) {
        dealerCards_.insert(dealerCards_.begin(), reply.cards[0]);
        holeKnown_ = true;
        queue_.push(QueueEntry::dealerEntry(EntryKind::RevealHoleCard, kHoleIndex, reply.cards[0]));
        next = 1;
    }
    for (; next < reply.cards.size(); ++next) {
        dealerCards_.push_back(reply.cards[next]);
        queue_.push(QueueEntry::dealerCard(static_cast<std::int32_t>(dealerCards_.size()) - 1, reply.cards[next], Face::Up));
    }
    // Reached with an empty list too, so a dealer who draws nothing still leads on to the results.
    queue_.then(FollowUp::Results);
}

void BlackJackRound::onResult(const BJReply& reply)
{
    const std::optional<HandPlace> place = placeFor(reply);
    if (!place || phase_ != Phase::Results)
        return;
    queue_.push(resultEntry(*place, reply));
    // The last result expected sets the follow-up, which runs once the results in the queue have
    // been shown.
    if (--resultsPending_ == 0)
        queue_.then(FollowUp::EndRound);
}

void BlackJackRound::onSuper7(const BJReply& reply)
{
    std::optional<std::int32_t> box;
    // During the opening the hand index is looked up among the boxes with a bet, as in onHand;
    // later it is looked up among the hands, which may have been split.
    if (phase_ == Phase::Opening) {
        box = boxes_.boxWithBet(reply.handIndex);
    } else if (const std::optional<HandPlace> place = placeFor(reply)) {
        box = place->box;
    }
    if (!box) {
        report("Wrong hand number received.\n");
        return;
    }
    QueueEntry entry = QueueEntry::handEntry(EntryKind::Super7Result, {*box, 0}, reply.amountB);
    if (reply.amountB > 0)
        entry.sound = TableSound::Super7sWin;
    // No card has flown yet during the opening, so the result is held back for onFinishOpening to
    // queue.
    if (phase_ == Phase::Opening)
        pendingSuper7_.push_back(entry);
    else
        queue_.push(entry);
}

// ---- Betting -------------------------------------------------------------------------------

void BlackJackRound::openBetting()
{
    phase_ = Phase::Betting;
    turn_.reset();
    // Without a last click, the delay between clicks does not apply to the first action of the new
    // round.
    lastClickMs_.reset();
    view_.showBets(boxes_);
    view_.showBetting(true, texts_.placeYourBet);
    view_.playSound(TableSound::WaitForBets);
}

void BlackJackRound::placeChip(std::int32_t box, BetSpot spot, ChipSide side, std::int32_t chip)
{
    // Calls outside the betting phase, for a box that does not exist or with a chip of no value
    // change nothing.
    if (phase_ != Phase::Betting || box < 0 || box >= TableBoxes::kBoxes || chip <= 0)
        return;
    Box& target = boxes_.box(box);
    const bool placed = spot == BetSpot::Main ? placeMain(target, side, chip) : placeSuper7(target, side, chip);
    if (!placed)
        return;
    view_.playSound(TableSound::TossChip);
    view_.showBets(boxes_);
}

// Changes the main bet, or leaves the box as it was and returns false. The minimum is not checked
// here, since a bet may be built up from small chips; deal() checks it.
bool BlackJackRound::placeMain(Box& box, ChipSide side, std::int32_t chip)
{
    const std::int32_t amount = changed(box.bet, side, chip);
    if (amount < 0)
        return false;
    // A true result means that the amount is refused.
    if (maxBetRule_.checkMaxBet(amount, limits_.maxBet))
        return false;
    // The whole box is saved, as removing the main bet also drops the side bet. With 500 and 100
    // on the box, taking 500 off sets both to 0, and a refused total brings both back.
    const Box before = box;
    box.bet = amount;
    if (amount == 0)
        box.super7Bet = 0;  // a side bet stands only beside a main bet
    if (!services_.setTotalBet(boxes_.totalBets())) {
        box = before;
        return false;
    }
    return true;
}

// Changes the side bet by the chip or, if that misses the limits, by kSuper7Retry. With limits of
// 100 to 500 and a chip of 25, the first chip makes 25, which is refused, so 100 is placed; taking
// 25 off again would leave 75, so the full 100 goes.
bool BlackJackRound::placeSuper7(Box& box, ChipSide side, std::int32_t chip)
{
    if (!hasSideBet() || box.bet <= 0)
        return false;
    for (const std::int32_t step : {chip, kSuper7Retry}) {
        const std::int32_t amount = changed(box.super7Bet, side, step);
        if (!acceptsSuper7(amount))
            continue;
        const std::int32_t before = box.super7Bet;
        box.super7Bet = amount;
        if (services_.setTotalBet(boxes_.totalBets()))
            return true;
        box.super7Bet = before;
        // The retry is for amounts outside the limits; a total that is refused ends the attempt.
        return false;
    }
    // Neither step fitted. The result is not used; the rule is called for what it does itself with
    // an amount and its limit.
    maxBetRule_.checkMaxBet(changed(box.super7Bet, side, chip), limits_.maxSuper7);
    return false;
}

bool BlackJackRound::acceptsSuper7(std::int32_t amount) const
{
    // Zero is accepted below the minimum too, so that the side bet can be taken away.
    return amount == 0 || (amount >= limits_.minSuper7 && amount <= limits_.maxSuper7);
}

void BlackJackRound::deal()
{
    if (phase_ != Phase::Betting || boxes_.totalBets() == 0)
        return;
    for (std::int32_t b = 0; b < TableBoxes::kBoxes; ++b) {
        const std::int32_t bet = boxes_.box(b).bet;
        // Empty boxes are passed over, but one box with a bet below the minimum stops the deal for
        // the whole table.
        if (bet > 0 && bet < limits_.minBet) {
            report("Attempt to bet under min value and deal.");
            return;
        }
    }
    // The phase must change before the request goes out, because onRound ignores a reply in any
    // other phase.
    phase_ = Phase::Opening;
    view_.showBetting(false, texts_.placeYourBet);
    services_.send(*BJMessages::request(BJCode::Round));
}

// ---- The steps of the round ----------------------------------------------------------------

void BlackJackRound::runFollowUp(FollowUp followUp)
{
    switch (followUp) {
    case FollowUp::AfterDeal: afterDeal(); break;
    case FollowUp::NextInsurance: askInsurance(); break;
    // Only a dealer's blackjack leads here, so the players get no turns and the dealer's step
    // follows at once.
    case FollowUp::AfterPeek: requestDealer(); break;
    case FollowUp::ContinueTurn: continueTurn(); break;
    case FollowUp::Results: requestResults(); break;
    case FollowUp::EndRound:
        services_.setTotalBet(0);
        sendEndRound();
        break;
    }
}

void BlackJackRound::afterDeal()
{
    // The hole card is not known yet, so the front card is the up card. An ace brings the
    // insurance questions before the peek, a ten-valued card goes straight to the peek, and any
    // other card starts the players' turns.
    const std::uint8_t up = dealerCards_.front();
    if (HandValue::isAce(up)) {
        phase_ = Phase::Insurance;
        view_.playSound(TableSound::BuyInsurance);
        insuranceQuestions_ = boxes_.activeHands();
        askInsurance();
    } else if (HandValue::isTenValued(up)) {
        peek();
    } else {
        continueTurn();
    }
}

void BlackJackRound::askInsurance()
{
    // The questions are asked one hand at a time, and the peek has to wait until the list is
    // empty.
    if (insuranceQuestions_.empty()) {
        view_.showInsuranceToolbar(std::nullopt);
        peek();
        return;
    }
    view_.showInsuranceToolbar(insuranceQuestions_.front());
}

void BlackJackRound::insure(InsuranceChoice choice)
{
    // While insurance chips are still moving the next question is not on the table yet, so an
    // answer is ignored.
    if (phase_ != Phase::Insurance || insuranceQuestions_.empty() || !queue_.isIdle())
        return;
    const HandPlace place = insuranceQuestions_.front();
    // Insurance costs half the hand's bet, rounded down: 250 for 500, 12 for 25. If the money is
    // short, the question stays open.
    if (choice == InsuranceChoice::Insure && !services_.enoughMoney(boxes_.hand(place).bet / 2))
        return;
    view_.showInsuranceToolbar(std::nullopt);
    // The first amount is a yes or no here, 1 or 0; the sum insured comes back in the reply.
    services_.send(*BJMessages::request(BJCode::Insure, choice == InsuranceChoice::Insure ? 1 : 0, 0, indexOf(place)));
}

void BlackJackRound::peek()
{
    phase_ = Phase::Peek;
    view_.playSound(TableSound::CheckForBJ);
    services_.send(*BJMessages::request(BJCode::CheckBlackjack));
}

// Gives the turn to the current hand for as long as it can act, and then to the first hand that
// can. With no such hand left, the dealer plays, unless every hand is bust: then the results are
// asked for directly and the hole card stays hidden.
void BlackJackRound::continueTurn()
{
    phase_ = Phase::PlayerTurn;
    if (turn_ && canAct(*turn_)) {
        startTurn(*turn_);
        return;
    }
    if (const std::optional<HandPlace> next = nextActingHand()) {
        startTurn(*next);
        return;
    }
    turn_.reset();
    view_.showToolbar(std::nullopt, {});
    if (everyHandBust())
        requestResults();
    else
        requestDealer();
}

void BlackJackRound::startTurn(const HandPlace& place)
{
    turn_ = place;
    showPoints(place);
    view_.showToolbar(toolbarFor(place), place);
}

void BlackJackRound::act(PlayerAction action, std::int64_t nowMs)
{
    // No action is taken while cards or chips are still moving, since the hand on the screen is
    // not yet the one in the data.
    if (phase_ != Phase::PlayerTurn || !turn_ || !queue_.isIdle())
        return;
    // With a delay of 300 and a click taken at 1000, one at 1200 is ignored and one at 1300
    // counts.
    if (lastClickMs_ && nowMs - *lastClickMs_ < settings_.clickButtonDelay)
        return;
    const HandPlace place = *turn_;
    const HandSlot& hand = boxes_.hand(place);
    const Toolbar toolbar = toolbarFor(place);
    // The toolbar is worked out again from the cards, so an action that is not on offer is refused
    // even when the view sends it.
    if (action == PlayerAction::Double && toolbar == Toolbar::HitStand)
        return;
    if (action == PlayerAction::Split && toolbar != Toolbar::WithDoubleAndSplit)
        return;
    lastClickMs_ = nowMs;
    // Doubling and splitting both stake the hand's bet a second time, so that much must be
    // available.
    if ((action == PlayerAction::Double || action == PlayerAction::Split) && !services_.enoughMoney(hand.bet))
        return;
    // Hidden until the reply; continueTurn or a refusal brings it back.
    view_.showToolbar(std::nullopt, place);
    const std::int16_t index = indexOf(place);
    switch (action) {
    case PlayerAction::Hit: services_.send(*BJMessages::request(BJCode::Hit, 0, 0, index)); break;
    case PlayerAction::Stand: services_.send(*BJMessages::request(BJCode::Stand, 0, 0, index)); break;
    case PlayerAction::Double: services_.send(*BJMessages::request(BJCode::Double, hand.bet, 0, index)); break;
    case PlayerAction::Split: services_.send(*BJMessages::request(BJCode::Split, 0, 0, index)); break;
    }
}

void BlackJackRound::requestDealer()
{
    // Set before the points are written again: from this phase on pointsText gives a soft hand as
    // a single total. That comparison relies on the order of the Phase values.
    phase_ = Phase::Dealer;
    view_.showInsuranceToolbar(std::nullopt);
    for (const HandPlace& place : boxes_.activeHands())
        showPoints(place);
    services_.send(*BJMessages::request(BJCode::DealerCards));
}

void BlackJackRound::requestResults()
{
    phase_ = Phase::Results;
    view_.showToolbar(std::nullopt, {});
    // The hole card is unknown here when every player went bust; the dealer's total then says
    // nothing.
    if (HandValue::of(dealerCards_).isBust() && holeKnown_) {
        view_.showDealerBust(true);
        view_.playSound(TableSound::DealerBust);
    }
    const std::vector<HandPlace> hands = boxes_.activeHands();
    // Set before the requests are sent, as onResult counts it down with each reply.
    resultsPending_ = static_cast<std::int32_t>(hands.size());
    for (const HandPlace& place : hands)
        services_.send(*BJMessages::request(BJCode::HandStatus, 0, 0, indexOf(place)));
    // Without hands no result will come to end the round, so it is ended here.
    if (hands.empty())
        queue_.then(FollowUp::EndRound);
}

void BlackJackRound::sendEndRound()
{
    ending_ = true;
    services_.send(*BJMessages::request(BJCode::EndRound));
}

void BlackJackRound::endRound()
{
    ending_ = false;
    // Drops movements still waiting, together with their follow-up, so that none of them runs into
    // the next round.
    queue_.clear();
    // The follow-up has done this already in a normal round, but a round given up after a refusal
    // comes here without it.
    services_.setTotalBet(0);
    view_.showToolbar(std::nullopt, {});
    view_.showInsuranceToolbar(std::nullopt);
    phase_ = Phase::RoundOver;
    view_.showClickToContinue(true);
}

void BlackJackRound::continueAfterRound()
{
    if (phase_ != Phase::RoundOver)
        return;
    view_.showClickToContinue(false);
    view_.showDealerBust(false);
    view_.clearTable();
    boxes_.clearAll();
    dealerCards_.clear();
    holeKnown_ = false;
    dealerLanded_ = 0;
    // Comes last, because it shows the boxes and must find them cleared.
    openBetting();
}

// ---- Cards landing -------------------------------------------------------------------------

void BlackJackRound::finishEntry(const QueueEntry& entry)
{
    // Runs when the view has finished an entry; the table's figures change here, not when the
    // reply came. A hole card dealt face down matches no branch, since it adds nothing to the
    // points shown.
    if (entry.kind == EntryKind::DealCard && entry.target == Target::Hand) {
        landPlayerCard(entry);
    } else if (entry.kind == EntryKind::DealCard && entry.cardIndex != kHoleIndex) {
        // Counts the dealer's cards other than the hole card, which is how showDealerPoints reads
        // it.
        ++dealerLanded_;
        showDealerPoints();
    } else if (entry.kind == EntryKind::RevealHoleCard || entry.kind == EntryKind::PeekHoleCard) {
        showDealerPoints();
    } else if (entry.kind == EntryKind::DoubleChips) {
        view_.showStake(entry.place, entry.amount);
    } else if (entry.kind == EntryKind::MoveApart) {
        // The stake of the undivided hand disappears, and each part then shows its own.
        view_.showStake({entry.place.box, 0}, 0);
        for (const std::int32_t slot : {TableBoxes::kSplitFirst, TableBoxes::kSplitSecond}) {
            view_.showStake({entry.place.box, slot}, entry.amount);
            showPoints({entry.place.box, slot});
        }
    } else if (entry.kind == EntryKind::Result && !entry.payoutText.empty()) {
        services_.showMessage(entry.payoutText);
    }
}

void BlackJackRound::landPlayerCard(const QueueEntry& entry)
{
    HandSlot& hand = boxes_.hand(entry.place);
    // The card at index 1 makes two landed cards. The maximum keeps the count from falling.
    hand.landed = std::max(hand.landed, entry.cardIndex + 1);
    Box& box = boxes_.box(entry.place.box);
    countSevens(entry, box);
    showPoints(entry.place);
    // A single card gets no sound or total.
    if (hand.landed < 2)
        return;
    const HandValue value = hand.shownValue();
    // A two-card 21 after a split is no blackjack and is announced as a plain total.
    if (value.isTwoCard21() && !box.split) {
        view_.playSound(TableSound::PlayerBlackjack);
    } else if (value.isBust()) {
        view_.playSound(TableSound::PlayerBust);
        view_.loseBet(entry.place);
    } else {
        view_.announceTotal(value.best);
    }
}

// The side bet looks at the box's first three cards: after a split the third is the first
// hand's new card.
void BlackJackRound::countSevens(const QueueEntry& entry, Box& box)
{
    if (box.super7Bet <= 0)
        return;
    // The card's place among the box's first three, or -1 if it is not one of them.
    std::int32_t position = -1;
    if (!box.split && entry.place.slot == 0 && entry.cardIndex < kFirstCards)
        position = entry.cardIndex;
    else if (box.split && entry.place.slot == TableBoxes::kSplitFirst && entry.cardIndex == 1)
        position = 2;
    // The sevens must come without a gap, so their number has to equal the card's position. With
    // 7, 9, 7 the last card has position 2 but just one seven is counted, and nothing happens.
    if (position < 0 || position != box.sevens || !HandValue::isSeven(entry.card))
        return;
    ++box.sevens;
    constexpr TableSound kSounds[] = {TableSound::FirstCardSeven, TableSound::TwoSevens, TableSound::ThreeSevens};
    // The index stays within the three sounds, because sevens equalled a position of 0 to 2 before
    // it was raised.
    view_.playSound(kSounds[box.sevens - 1]);
}

// ---- Helpers -------------------------------------------------------------------------------

std::optional<HandPlace> BlackJackRound::nextActingHand() const
{
    for (const HandPlace& place : boxes_.activeHands()) {
        if (canAct(place))
            return place;
    }
    return std::nullopt;
}

bool BlackJackRound::canAct(const HandPlace& place) const
{
    const Box& box = boxes_.box(place.box);
    const HandSlot& hand = boxes_.hand(place);
    if (!hand.active || hand.finished || hand.cards.size() < 2)
        return false;
    // Uses the cards known, not those landed. A hand at 21 or more needs no decision, and split
    // aces get no more than the card dealt with the split.
    const HandValue value = hand.value();
    const bool splitAces = box.split && HandValue::isAce(hand.cards[0]);
    return value.best < HandValue::kBlackjack && !splitAces;
}

bool BlackJackRound::everyHandBust() const
{
    const std::vector<HandPlace> hands = boxes_.activeHands();
    // all_of is true for an empty list, so a table without hands has to be ruled out first.
    return !hands.empty() &&
           std::all_of(hands.begin(), hands.end(), [this](const HandPlace& place) { return boxes_.hand(place).value().isBust(); });
}

Toolbar BlackJackRound::toolbarFor(const HandPlace& place) const
{
    const HandSlot& hand = boxes_.hand(place);
    // Doubling and splitting are offered on the first two cards only.
    if (hand.cards.size() != 2)
        return Toolbar::HitStand;
    const bool pair = HandValue::splitValue(hand.cards[0]) == HandValue::splitValue(hand.cards[1]);
    // A box can be split just once, so a pair in a split hand gets no second split.
    if (pair && place.slot == 0 && !boxes_.box(place.box).split)
        return Toolbar::WithDoubleAndSplit;
    return Toolbar::WithDouble;
}

std::string BlackJackRound::pointsText(const HandPlace& place) const
{
    const HandSlot& hand = boxes_.hand(place);
    if (hand.landed == 0)
        return {};
    // Built from the landed cards, so that the text does not give away a card still on its way.
    const HandValue value = hand.shownValue();
    if (value.isBust())
        return texts_.bust;
    if (value.isTwoCard21() && !boxes_.box(place.box).split)
        return std::to_string(value.best) + " - " + texts_.blackjack;
    const bool acting = !hand.finished && phase_ < Phase::Dealer;
    // While the hand can still be played, a soft total is given both ways: an ace and a six read
    // as 17 or 7, and as 17 once the hand stands.
    if (acting && value.isSoft())
        return std::to_string(value.best) + texts_.orText + std::to_string(value.hard);
    return std::to_string(value.best);
}

void BlackJackRound::showPoints(const HandPlace& place) { view_.showPoints(place, pointsText(place)); }

void BlackJackRound::showDealerPoints()
{
    std::vector<std::uint8_t> shown;
    const std::size_t first = holeKnown_ ? 1 : 0;
    if (holeKnown_)
        shown.push_back(dealerCards_.front());
    // Counts the known hole card at once and the others only as far as they have landed. With four
    // cards known and dealerLanded_ at 1, the total is that of the hole card and the up card.
    for (std::size_t i = first; i < dealerCards_.size() && static_cast<std::int32_t>(i - first) < dealerLanded_; ++i)
        shown.push_back(dealerCards_[i]);
    view_.showDealerPoints(shown.empty() ? std::string() : std::to_string(HandValue::of(shown).best));
}

// Insurance, doubling and splitting raise the stakes after the deal, so the total comes from
// totalStakes() and not from the bets placed.
void BlackJackRound::updateStakes() { services_.setTotalBet(boxes_.totalStakes()); }

// Callers get nothing for an unknown hand index; the error has been reported by then, so they can
// simply return.
std::optional<HandPlace> BlackJackRound::placeFor(const BJReply& reply)
{
    const std::optional<HandPlace> place = boxes_.placeOf(reply.handIndex);
    if (!place)
        report("Wrong hand number received.\n");
    return place;
}

std::int16_t BlackJackRound::indexOf(const HandPlace& place) const
{
    return static_cast<std::int16_t>(boxes_.serverIndex(place));
}

QueueEntry BlackJackRound::resultEntry(const HandPlace& place, const BJReply& reply) const
{
    QueueEntry entry = QueueEntry::handEntry(EntryKind::Result, place, reply.amountA);
    entry.secondAmount = reply.amountB;
    entry.code = reply.code;
    if (boxes_.hand(place).insurance > 0) {
        // Whether insurance pays is read from the dealer's own two cards, not from the reply.
        const bool dealerBlackjack = holeKnown_ && HandValue::of(dealerCards_).isTwoCard21();
        entry.insurance = dealerBlackjack ? InsuranceOutcome::Paid : InsuranceOutcome::Lost;
    }
    switch (static_cast<BJCode>(reply.code)) {
    case BJCode::Bust: entry.text = texts_.bust; break;
    case BJCode::Lose:
        // A lost hand with an amount paid has won by its insurance, so the text says that instead.
        entry.text = reply.amountA > 0 ? texts_.playerWinsInsurance : texts_.dealerWins;
        break;
    case BJCode::Push:
        entry.text = texts_.push;
        entry.sound = TableSound::PlayerPushes;
        break;
    case BJCode::Win:
        entry.text = texts_.playerWins;
        entry.sound = TableSound::PlayerWins;
        break;
    // onGameMessage passes five codes to onResult, so this is the player's blackjack.
    default:
        entry.text = texts_.blackjack;
        entry.sound = TableSound::PlayerBlackjack;
        break;
    }
    // Without a payment the text stays empty, and finishEntry then shows no message.
    if (reply.amountA > 0)
        entry.payoutText = texts_.payout(reply.amountA);
    return entry;
}

void BlackJackRound::report(std::string_view text) { services_.reportNonfatal(text); }

}  // namespace blackjack
