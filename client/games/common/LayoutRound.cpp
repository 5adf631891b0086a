/*
 * Runs a table's round as a state machine in which phase_ decides which player actions and server
 * messages have an effect. The limits reply opens betting, act sends the stakes, and the round
 * reply is worked out and handed to the view. The view then calls resultShown, and
 * continueAfterResult clears the table, reopens betting and ends the round on the server. A
 * refused or unreadable round goes straight back to betting with the chips still in place. Stakes
 * live in bets_, while the services object is told the total and may turn it down.
 */
#include "LayoutRound.h"

#include "DollarText.h"
#include "RouletteMaxBetRule.h"
#include "TableServices.h"

#include "MMSException.h"
#include "MessageTypes.h"
#include "base/CheckedFormat.h"

namespace tabrina {

namespace {

constexpr std::size_t kLimitEntrySize = 8;

// Reads through a second message built from the same parts, so the caller's reading position does
// not move. An empty message or one too short for a code counts as no match.
bool hasCode(const mms::MMSIncomingMessage& message, std::int32_t code)
{
    mms::MMSIncomingMessage in(message.getType(), message.getStatus(), message.parts());
    try {
        return message.getPartCount() > 0 && in.readInt() == code;
    } catch (const mms::EndOfDataException&) {
        return false;
    }
}

}  // namespace

// The services, view, game and bet rule are held by reference and must outlive the round.
LayoutRound::LayoutRound(TableServices& services, LayoutView& view, const LayoutGame& game,
                         RouletteMaxBetRule& maxBetRule, LayoutTexts texts, LayoutSettings settings)
    : services_(services),
      view_(view),
      game_(game),
      maxBetRule_(maxBetRule),
      texts_(std::move(texts)),
      settings_(settings),
      bets_(game.spotCount())
{
}

// Only sends the opening request; the phase stays Starting until onLimits opens betting.
void LayoutRound::start(LayoutStart mode)
{
    if (mode == LayoutStart::SavedGame) {
        services_.send(mms::MMSOutgoingMessage(mms::VEXO_FinishSavedGame, mms::STATUS_REQUEST));
        return;
    }
    services_.send(*game_.startMessage(settings_.version, settings_.revision));
}

void LayoutRound::handleMessage(const mms::MMSIncomingMessage& received)
{
    if (phase_ == LayoutPhase::Left)
        return;
    // The received message is const, so the handlers read from a copy of their own.
    mms::MMSIncomingMessage message(received.getType(), received.getStatus(), received.parts());
    try {
        switch (message.getType()) {
        case mms::VEXO_BetLimits: onLimits(message); break;
        case mms::VEXO_GameSpecific: onGameMessage(message); break;
        case mms::VEXO_SaveStateSTART: onSaveStateStart(message); break;
        case mms::VEXO_SaveStateEND: onSaveStateEnd(message); break;
        default: break;
        }
    } catch (const mms::EndOfDataException&) {
        report("Server error: a " + std::string(game_.name()) + " message is cut short.");
    }
}

void LayoutRound::onLimits(mms::MMSIncomingMessage& message)
{
    // openBetting ends the Starting phase, so limits are taken once and later replies change
    // nothing.
    if (phase_ != LayoutPhase::Starting || message.getStatus() == mms::STATUS_NAK)
        return;
    // The maximum comes before the minimum. A first part under 8 bytes is not read: both limits
    // keep their values and betting still opens.
    if (message.getPartCount() > 0 && message.parts().front().size() >= kLimitEntrySize) {
        limits_.maximum = message.readInt();
        limits_.minimum = message.readInt();
    }
    // A result of 0 or less leaves chip_ as it was; while chip_ is 0, placeChip does nothing.
    if (const std::int32_t chip = view_.chooseDefaultChip(limits_.minimum); chip > 0)
        chip_ = chip;
    openBetting();
}

void LayoutRound::onGameMessage(mms::MMSIncomingMessage& message)
{
    if (message.getStatus() == mms::STATUS_NAK) {
        onNak(message);
        return;
    }
    if (message.getPartCount() == 0)
        return;
    const std::int32_t code = message.readInt();
    if (code == game_.startCode() && !startAcknowledged_) {
        // A repeated start reply must not request the limits a second time.
        startAcknowledged_ = true;
        mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        request.writeInt(0).writeInt(0).writeShort(game_.gameNumber()).writeShort(0).writeShort(0).writeShort(0);
        services_.send(request);
    } else if (code == game_.roundCode() && phase_ == LayoutPhase::ActionSent) {
        // A valid result moves the phase on, so a repeated round reply is ignored and cannot be
        // counted twice.
        onResult(message);
    } else if (code == game_.endRoundCode()) {
        services_.enableCashier(true);
    } else if (code == game_.restoreCode() && game_.restoresBets()) {
        onRestore(message);
    }
}

void LayoutRound::onNak(mms::MMSIncomingMessage& message)
{
    if (hasCode(message, game_.startCode())) {
        // Left is final: handleMessage drops whatever arrives from here on, including during the
        // unloading.
        phase_ = LayoutPhase::Left;
        services_.unloadTable();
        return;
    }
    report("handleMMSEvent: " + std::string(game_.name()) + ". NAK. Printed by Client.");
    // Nothing else is sent while a spin is out: a refusal now is the spin's.
    if (phase_ != LayoutPhase::ActionSent)
        return;
    if (message.getPartCount() == 0) {
        report("Empty NAK'd StartRound - can only assume not enough vchips.");
        services_.enableCashier(true);
    }
    // The server keeps a refused round open until it is ended; the chips stay for another try.
    endRoundOnServer();
    openBetting();
}

void LayoutRound::onResult(mms::MMSIncomingMessage& message)
{
    std::optional<LayoutResult> result = game_.readResult(message);
    // Checked before the previous round's win and result are overwritten; the stakes stay on their
    // spots.
    if (!result) {
        report("Server error: wrong " + std::string(game_.name()) + " result returned.");
        endRoundOnServer();
        openBetting();
        return;
    }
    win_ = 0;
    winningSpots_.clear();
    for (const LayoutResult::Return& ret : result->returns) {
        if (ret.amount == 0 || !bets_.isSpot(ret.spot))
            continue;
        // A return includes the stake, so the win is the difference. With 100 on each of two spots
        // and returns of 3600 and 0, win_ is 3500: the spot that returned nothing is skipped and
        // its stake is not subtracted.
        win_ += ret.amount - bets_.stake(ret.spot);
        if (ret.amount > 0)
            winningSpots_.push_back(ret.spot);
    }
    round_ = result->round;
    result_ = std::move(result);
    // Set before showOutcome, because resultShown is ignored in any other phase, even when the
    // view calls it at once.
    phase_ = LayoutPhase::Showing;
    view_.showAction(false);
    services_.enableCashier(false);
    services_.setRoundNumber(round_);
    view_.showOutcome(result_->outcome);
}

void LayoutRound::resultShown()
{
    // The first call moves the phase to Result, so a second one for the same outcome does nothing.
    if (phase_ != LayoutPhase::Showing || !result_)
        return;
    phase_ = LayoutPhase::Result;
    // A bet that only returns its stake gives a win of 0 and is not celebrated.
    const bool celebrate = hadStake_ && win_ != 0;
    view_.showResult(result_->outcome, win_, celebrate);
    if (celebrate)
        services_.showMessage(texts_.playerWins + dollarText(win_));
}

void LayoutRound::continueAfterResult()
{
    if (phase_ != LayoutPhase::Result)
        return;
    view_.stopSounds();
    view_.clearResult(winningSpots_, hadStake_);
    // The view's stakes are wiped before bets_ is cleared, since bets() lists only spots that
    // still hold one.
    for (const LayoutBets::Bet& bet : bets_.bets())
        view_.showStake(bet.spot, 0);
    // The last bet is a separate copy and survives this, so openBetting can offer it.
    bets_.clear();
    services_.setTotalBet(0);
    // The plain text is used when the configured format yields nothing.
    services_.showMessage(zvt::formatChecked(texts_.roundFormat, round_).value_or("Round #" + std::to_string(round_)));
    // A round played with chips ends the run of empty spins. hadStake_ is reset only after this
    // and clearResult have used it.
    if (hadStake_)
        tryOuts_ = 0;
    hadStake_ = false;
    // Has to follow the clearing: only an empty table gets the prompts and the last-bet offer.
    openBetting();
    services_.enableCashier(true);
    sendCode(game_.endRoundCode());
}

void LayoutRound::placeChip(std::int32_t spot, LayoutClick click)
{
    if (phase_ != LayoutPhase::Betting || chip_ <= 0 || !bets_.isSpot(spot))
        return;
    const std::int32_t stake = bets_.stake(spot);
    if (click == LayoutClick::Add) {
        // The maximum applies to the whole table, not to one spot: with 900 down, a chip of 200
        // and a maximum of 1000, the 1100 is refused before any stake changes.
        if (maxBetRule_.checkMaxBet(bets_.total() + chip_, limits_.maximum))
            return;
        bets_.setStake(spot, stake + chip_);
    } else {
        // A chip comes off only whole: a stake of 100 stays when the chosen chip is 500.
        if (stake < chip_)
            return;
        bets_.setStake(spot, stake - chip_);
    }
    // The new total is offered after the stake has changed, so a refusal puts the old stake back,
    // which also corrects the total. The view has not been told yet and needs no undoing.
    if (!services_.setTotalBet(bets_.total())) {
        bets_.setStake(spot, stake);
        return;
    }
    view_.showStake(spot, bets_.stake(spot));
    afterChipChange(click);
}

void LayoutRound::afterChipChange(LayoutClick click)
{
    const std::int32_t total = bets_.total();
    view_.showAction(actionAllowed());
    if (total > 0) {
        view_.showLastBet(false);
        if (click == LayoutClick::Add)
            view_.playSound(LayoutSound::ChipPlaced);
        return;
    }
    services_.showMessage(texts_.placeYourBets);
    services_.showMessage(texts_.limits.line(limits_.minimum, limits_.maximum));
    view_.playSound(LayoutSound::PlaceBets);
    // Taking back the last chip also starts the try-out count afresh.
    tryOuts_ = 0;
    view_.showLastBet(bets_.hasLastBet());
}

bool LayoutRound::actionAllowed() const
{
    // An empty table may still spin its try-outs.
    return bets_.total() == 0 || bets_.total() >= limits_.minimum;
}

void LayoutRound::act()
{
    if (phase_ != LayoutPhase::Betting)
        return;
    const std::int32_t total = bets_.total();
    // A refused action tells the player what the table wants.
    if (total == 0) {
        // With maxTryOuts at 3, three empty spins in a row go out and the fourth only brings the
        // prompt.
        if (++tryOuts_ > settings_.maxTryOuts) {
            // Held at one above the limit, so further refused tries do not make the count grow.
            tryOuts_ = settings_.maxTryOuts + 1;
            services_.showMessage(texts_.placeYourBets);
            return;
        }
        bets_.forgetLastBet();
    } else if (total < limits_.minimum) {
        services_.showMessage(texts_.limits.line(limits_.minimum, limits_.maximum));
        return;
    }
    view_.stopSounds();
    // On an empty table this stores zeros, so no last bet is offered afterwards.
    bets_.rememberLastBet();
    hadStake_ = total > 0;
    // Set before sending, because the round reply is accepted only in this phase.
    phase_ = LayoutPhase::ActionSent;
    view_.closeBetting();
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    message.writeInt(game_.roundCode());
    for (const LayoutBets::Bet& bet : bets_.bets()) {
        // The code fills the first part and each bet gets its own; an empty table sends the code
        // alone.
        message.endPart();
        game_.writeBet(message, bet);
    }
    services_.send(message);
}

void LayoutRound::repeatLastBet()
{
    if (phase_ != LayoutPhase::Betting || bets_.total() != 0 || !bets_.hasLastBet())
        return;
    // Asked before any stake is copied, so a refusal leaves the table empty and unchanged.
    if (!services_.setTotalBet(bets_.lastBetTotal()))
        return;
    bets_.repeatLastBet();
    for (const LayoutBets::Bet& bet : bets_.bets())
        view_.showStake(bet.spot, bet.stake);
    // No minimum check is needed: a remembered bet above zero passed it in act, and the limits do
    // not change after the start.
    view_.showAction(true);
    view_.showLastBet(false);
}

void LayoutRound::onRestore(mms::MMSIncomingMessage& message)
{
    // Part 0 holds the code already read, so bets begin at part 1. An unusable entry is skipped
    // and the rest are still restored.
    for (std::int32_t part = 1; part < message.getPartCount(); ++part) {
        message.nextPart();
        const std::optional<LayoutBets::Bet> bet = game_.readRestoredBet(message);
        if (!bet || !bets_.isSpot(bet->spot) || bet->stake < 0)
            continue;
        bets_.setStake(bet->spot, bet->stake);
        view_.showStake(bet->spot, bet->stake);
    }
    // The total is reported once, after the last stake is in place.
    services_.setTotalBet(bets_.total());
}

void LayoutRound::onSaveStateStart(mms::MMSIncomingMessage& message)
{
    if (message.getPartCount() < 3)
        return;
    message.nextPart();
    const auto gameType = static_cast<std::uint32_t>(message.readInt());
    // A wrong game type is only reported; the round id in the third part is still read and kept
    // for comparison in onSaveStateEnd.
    if (gameType != static_cast<std::uint32_t>(game_.gameNumber())) {
        report(zvt::CheckedFormat::print("VEXO_SaveStateSTART: unexpected GameType for the %s.DLL.  Received '%u' instead "
                                         "of the expected GT_%s '%u' value. Printed by Client.",
                                         std::string(game_.name()).c_str(), gameType, std::string(game_.name()).c_str(),
                                         static_cast<unsigned>(game_.gameNumber())));
    }
    message.nextPart();
    savedRound_ = static_cast<std::uint32_t>(message.readInt());
    if (savedRound_ == 0) {
        report("VEXO_SaveStateSTART: unexpected RoundID for the " + std::string(game_.name()) +
               ".DLL.  Received a zero instead of a non-zero value. Printed by Client.");
    }
}

void LayoutRound::onSaveStateEnd(mms::MMSIncomingMessage& message)
{
    if (message.getPartCount() < 4)
        return;
    // The game type is in the third part here, one further on than in the start message, hence two
    // steps.
    message.nextPart();
    message.nextPart();
    const auto gameType = static_cast<std::uint32_t>(message.readInt());
    if (gameType != static_cast<std::uint32_t>(game_.gameNumber())) {
        report(zvt::CheckedFormat::print("VEXO_SaveStateEND: GameType value for the %s.DLL.  Received '%u' instead of "
                                         "'%u'. Printed by Client.",
                                         std::string(game_.name()).c_str(), gameType,
                                         static_cast<unsigned>(game_.gameNumber())));
    }
    message.nextPart();
    const auto round = static_cast<std::uint32_t>(message.readInt());
    if (round != savedRound_) {
        report(zvt::CheckedFormat::print("VEXO_SaveStateEND: RoundID for %s.DLL at start was %u, now assigned as %u.  "
                                         "Resetting to %u. Printed by Client.",
                                         std::string(game_.name()).c_str(), savedRound_, round, round));
        // When the two messages disagree, the round id from the end message wins.
        savedRound_ = round;
    }
    if (result_ && phase_ == LayoutPhase::ActionSent) {
        phase_ = LayoutPhase::Showing;
        services_.enableCashier(false);
        services_.setRoundNumber(round_);
        view_.showOutcome(result_->outcome);
    }
}

// Shared by the first opening, a refused or unreadable round and the end of a result. Stakes are
// not touched, so chips left from a refused round stay, and then neither the prompts nor the last
// bet appear.
void LayoutRound::openBetting()
{
    phase_ = LayoutPhase::Betting;
    view_.openBetting(actionAllowed(), bets_.total() == 0 && bets_.hasLastBet());
    if (bets_.total() == 0) {
        services_.showMessage(texts_.placeYourBets);
        services_.showMessage(texts_.limits.line(limits_.minimum, limits_.maximum));
    }
}

void LayoutRound::endRoundOnServer() { sendCode(game_.endRoundCode()); }

// Sends a message that consists of the code alone, with no bet parts.
void LayoutRound::sendCode(std::int32_t code)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    message.writeInt(code);
    services_.send(message);
}

void LayoutRound::report(const std::string& text) { services_.reportNonfatal(text); }

}  // namespace tabrina
