/*
 * Runs the craps table: it takes and changes bets, throws the dice, pays what is decided and moves
 * the point. After start and startRound, place fills active_; roll moves decided bets to decided_,
 * keeps the rest, and then lets movePoint choose the next phase. comeOut_ and point_ decide which
 * bets and changes are allowed, tableState_ whether bets are taken at all. Stakes leave the
 * balance when placed, and money returns through payWin on a roll, a reduction, a removal or a
 * close.
 */
#include "CrapsForFunManager.h"

#include "CasinoExceptions.h"
#include "CrapsExceptions.h"
#include "CrapsMessageTypes.h"
#include "CrapsRules.h"
#include "ServerLog.h"
#include "UserBalance.h"

#include <algorithm>

namespace kelvary {

using mms::ServerLog;

namespace {

constexpr const char* WRONG_TYPE_TEXT = "Wrong Bet Type |";
constexpr const char* NOT_ALLOWED_TEXT = "This bet not allowed for the next roll.|";
constexpr const char* NOT_ON_TABLE_TEXT = "Bet is not presented on the table ";
constexpr const char* NO_CHANGE_TEXT = "This bet can't be changed :|";

constexpr int SEVEN = 7;

// Seven is missing because movePoint tests it for every roll. The totals left over, 4, 5, 6, 8, 9
// and 10, become the point.
bool endsComeOut(int total) { return total == 2 || total == 3 || total == 11 || total == 12; }

const char* outcomeText(CrapsOutcome outcome)
{
    switch (outcome) {
    case CrapsOutcome::WON: return "calc result = WON";
    case CrapsOutcome::PUSHED: return "calc result = PUSH";
    case CrapsOutcome::LOST: return "calc result = LOST";
    default: return "calc result = SKIP";
    }
}

void requireNotNegative(std::int32_t amount)
{
    if (amount < 0)
        throw WrongAmountException("Can't withdraw negative amount");
}

}  // namespace

CrapsForFunManager::CrapsForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
    // The odds multiple is stored as a limit too: its maximum is a factor on the stake, not an
    // amount of money.
    setLimits({Bet::limit(LINE_LIMITS, LINE_MIN, BET_MAX), Bet::limit(OTHER_LIMITS, OTHER_MIN, BET_MAX),
               Bet::limit(ODDS_MULTIPLE, 0, MAX_ODDS_MULTIPLE)});
    maxOddsMultiple_ = static_cast<int>(limits()[ODDS_MULTIPLE].get(Bet::MAX));
}

void CrapsForFunManager::start()
{
    setTableSettings(GAME_TYPE, 0);
    // Bet ids start again at 1, as placeNew uses the counter plus one.
    betCounter_ = 0;
    tableState_ = TABLE_STARTED;
}

bool CrapsForFunManager::startRound()
{
    // A round with bets riding or a point still standing is not restarted; the caller gets false
    // and nothing changes.
    if (tableState_ != TABLE_MADE && tableState_ != TABLE_STARTED && tableState_ != ROUND_COMPLETED) {
        ServerLog::log("Start Round refused");
        return false;
    }
    nextRound();
    tableState_ = ROUND_OPEN;
    comeOut_ = true;
    return true;
}

int CrapsForFunManager::place(const CrapsBet& request)
{
    // POINT_WITHOUT_BETS is accepted as well: the point stands though no bet is left, and a
    // successful bet sets the table back to ROUND_OPEN. A refusal throws before that line and
    // keeps the state.
    if (tableState_ != ROUND_OPEN && tableState_ != POINT_WITHOUT_BETS)
        throw craps::WrongBetException("Bets are taken only in an open round");
    ServerLog::log(" PlaceBet id " + std::to_string(request.id()) + "  type " + std::to_string(request.type()) +
                   "  number " + std::to_string(request.number()) + "  amount " + std::to_string(request.amount()));
    if (!CrapsRules::isKnownType(request.type()))
        refuse(WRONG_TYPE_TEXT + request.name());
    const int id = request.type() == CRAPS_ODDS ? placeOdds(request) : placeNew(request);
    tableState_ = ROUND_OPEN;
    ServerLog::log(" Added Bet id " + std::to_string(id) + " Current balance " + std::to_string(balanceTotal()));
    return id;
}

int CrapsForFunManager::placeNew(const CrapsBet& request)
{
    checkBetLimits(request.amount(), limits()[request.isLineBet() ? LINE_LIMITS : OTHER_LIMITS]);
    if (!CrapsRules::mayBePlaced(request.type(), !comeOut_) ||
        !CrapsRules::isValidNumber(request.type(), request.number()))
        refuse(NOT_ALLOWED_TEXT + request.name());
    // A number sent with a type that does not use one is dropped, so it cannot be mistaken for a
    // point later.
    const int number = CrapsRules::usesNumber(request.type()) ? request.number() : 0;
    const CrapsBet bet(request.type(), number, request.amount(), betCounter_ + 1);
    // The counter and active_ change only after the stake is taken, so a refused bet uses up no id
    // and leaves no trace on the table.
    takeStake(bet.amount(), CrapsRules::largestReturn(bet));
    betCounter_ = bet.id();
    active_.push_back(bet);
    return bet.id();
}

// The request's id names the line bet that is to carry the odds; no new bet or id is created. With
// a multiple of 3, for example, a stake of 10 already carrying 20 may take 10 more (30 against 3 x
// 10), but not 11.
int CrapsForFunManager::placeOdds(const CrapsBet& request)
{
    requireNotNegative(request.amount());
    CrapsBet* const base = findActive(request.id());
    // Odds add to those the bet already carries, up to the multiple of its stake.
    if (!base || !CrapsRules::takesOdds(*base) ||
        std::int64_t{base->odds()} + request.amount() > std::int64_t{maxOddsMultiple_} * base->amount())
        refuse(NOT_ALLOWED_TEXT + request.name());
    // Works on a copy, so a refused stake leaves the bet as it was. Only the difference in largest
    // return is passed on, because the bet on the table is already counted in requireRoomForWins.
    CrapsBet withOdds = *base;
    withOdds.setOdds(base->odds() + request.amount());
    takeStake(request.amount(), CrapsRules::largestReturn(withOdds) - CrapsRules::largestReturn(*base));
    *base = withOdds;
    return base->id();
}

void CrapsForFunManager::change(const CrapsBet& request)
{
    if (tableState_ != ROUND_OPEN)
        throw craps::WrongBetException("Bets change only in an open round");
    CrapsBet* const found = findActive(request.id());
    if (!found)
        refuse(NOT_ON_TABLE_TEXT + request.name());
    ServerLog::log("Matching bet for " + request.toString() + " with " + found->toString());
    requireNotNegative(request.amount());
    if (!mayChange(*found, request))
        refuse(NO_CHANGE_TEXT + request.name());

    const bool isOdds = request.type() == CRAPS_ODDS;
    // Amount 0 for the bet itself removes it together with its odds, while amount 0 for odds only
    // clears the odds. The return is needed because takeDown erases the element found points to.
    if (!isOdds && request.amount() == 0) {
        takeDown(*found);
        return;
    }
    CrapsBet changed = *found;
    if (isOdds)
        changed.setOdds(request.amount());
    else
        changed.setAmount(request.amount());
    // Positive means money back, negative means more to stake: from 50 to 80 gives -30 and takes
    // 30, from 80 to 50 gives 30 and pays 30. With 0 no money moves.
    const std::int64_t delta = std::int64_t{isOdds ? found->odds() : found->amount()} - request.amount();
    ServerLog::log(" Delta=" + std::to_string(delta) + " Origin Bet " + found->toString());
    if (delta < 0) {
        // The room is checked before money moves and before the bet is overwritten, so a refusal
        // leaves both alone.
        requireRoomForWins(-delta, CrapsRules::largestReturn(changed) - CrapsRules::largestReturn(*found));
        placeBet(static_cast<std::int32_t>(-delta));
    } else if (delta > 0) {
        payWin(static_cast<std::int32_t>(delta));
    }
    *found = changed;
    ServerLog::log((isOdds ? " New odds = " : " New amount = ") + std::to_string(request.amount()) +
                   " Current balance " + std::to_string(balanceTotal()));
}

// Judges a change by the bet on the table and the phase. Odds may go up or down within the
// multiple of the stake; here the amount is the new total, not an addition as in placeOdds.
bool CrapsForFunManager::mayChange(const CrapsBet& found, const CrapsBet& request) const
{
    if (request.type() == CRAPS_ODDS)
        return CrapsRules::takesOdds(found) &&
               std::int64_t{request.amount()} <= std::int64_t{maxOddsMultiple_} * found.amount();
    // A request changes only a bet of its own type.
    if (request.type() != found.type())
        return false;
    // Strictly smaller: with 50 on the table 40 passes and 50 does not. Zero counts as smaller
    // too, which lets change go on to takeDown.
    const bool smaller = request.amount() < found.amount();
    switch (found.type()) {
    case CRAPS_PASS_LINE: return comeOut_ || smaller;
    case CRAPS_DONT_PASS: return comeOut_;
    case CRAPS_COME: return false;
    case CRAPS_DONT_COME: return found.number() > 0 && smaller;
    case CRAPS_PLACE_TO_WIN:
    case CRAPS_PLACE_TO_LOSE:
    case CRAPS_BUY:
    case CRAPS_LAY: return !comeOut_;
    default: return true;
    }
}

// Gives back the stake and the odds in full and removes the bet. The reference points into
// active_, so callers must not use it afterwards.
void CrapsForFunManager::takeDown(const CrapsBet& bet)
{
    const std::int64_t returned = std::int64_t{bet.amount()} + bet.odds();
    ServerLog::log(" Bet taken down " + bet.toString());
    // The id is copied first because erasing shifts the elements, and bet could then refer to
    // another one.
    const int id = bet.id();
    if (returned > 0)
        payWin(static_cast<std::int32_t>(returned));
    std::erase_if(active_, [id](const CrapsBet& active) { return active.id() == id; });
}

// Returns null when no bet has the id. The pointer leads into active_ and is good only until a bet
// is added or removed.
CrapsBet* CrapsForFunManager::findActive(int id)
{
    const auto found =
        std::find_if(active_.begin(), active_.end(), [id](const CrapsBet& bet) { return bet.id() == id; });
    return found == active_.end() ? nullptr : &*found;
}

// Never returns: it shows the text and then throws. The callers rely on this when they use a found
// bet right after their check.
void CrapsForFunManager::refuse(const std::string& text) const
{
    listener().showNotice(text);
    throw craps::WrongBetException(text);
}

// Checks that the balance could hold the winnings if every bet on the table returned its most at
// once. Suppose the ceiling were 1000, the balance after the stake 400 and the largest wins 300:
// bankRaise is 600, so room for 900 is asked, which reaches 1300, the ceiling plus the wins. With
// a balance of 1500 bankRaise is 0 and only the 300 count.
void CrapsForFunManager::requireRoomForWins(std::int64_t stake, std::int64_t addedLargestReturn) const
{
    std::int64_t largestWins = addedLargestReturn;
    for (const CrapsBet& bet : active_)
        largestWins += CrapsRules::largestReturn(bet);
    // Bets ride over many rolls, and meanwhile the bank may raise the balance to its ceiling:
    // the wins must fit above whichever is higher.
    const std::int64_t bankRaise =
        std::max<std::int64_t>(0, UserBalance::BANK_BALANCE_CEILING - balanceAfterStake(stake));
    requireRoomFor(largestWins + bankRaise, "The table cannot pay these bets", stake);
}

void CrapsForFunManager::takeStake(std::int32_t stake, std::int64_t addedLargestReturn)
{
    // Both checks come before placeBet, so a refused stake takes nothing.
    requireRoomForWins(stake, addedLargestReturn);
    ensureAffordable(stake);
    placeBet(stake);
}

void CrapsForFunManager::setDice(int first, int second)
{
    // Faces are checked before the narrowing to a byte, which would turn 257 into 1.
    if (!CrapsDice::isFace(first) || !CrapsDice::isFace(second))
        throw MessageNAKException("Set dice " + std::to_string(first) + "/" + std::to_string(second) + " are no faces");
    // The dice use the same stack as the card games, with two bytes in place of a deck; throwDice
    // applies it.
    stackDeck({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)});
    ServerLog::log("New DICE: " + std::to_string(first) + "/" + std::to_string(second));
}

CrapsDice CrapsForFunManager::throwDice()
{
    const CrapsDice thrown = CrapsDice::thrown();
    std::vector<std::uint8_t> faces{static_cast<std::uint8_t>(thrown.first()),
                                    static_cast<std::uint8_t>(thrown.second())};
    applyStackedDeck(faces);
    // The dice are built from faces and not from thrown, so that values put there by
    // applyStackedDeck count.
    return CrapsDice(faces[0], faces[1]);
}

// Decides every active bet on one throw and pays the sum in a single booking. The point moves
// last, so the bets are judged by the phase in which the dice were thrown.
RoundTotals CrapsForFunManager::roll()
{
    dice_ = throwDice();
    rollTotal_ = dice_.total();
    ServerLog::log(" For new Roll: Dice " + dice_.toString() + " Current point " + std::to_string(point_));

    const bool comeOutRoll = comeOut_;
    decided_.clear();
    std::vector<CrapsBet> stillActive;
    std::int64_t totalPaid = 0;
    for (std::size_t index = 0; index < active_.size(); ++index) {
        CrapsBet& bet = active_[index];
        const CrapsDecision decision = CrapsRules::decide(bet, dice_, comeOutRoll);
        ServerLog::log(std::to_string(index) + ": Checking for bet " + bet.toString() + " " +
                       outcomeText(decision.outcome) + " money result " + std::to_string(decision.returned));
        if (decision.outcome == CrapsOutcome::UNDECIDED) {
            stillActive.push_back(bet);
            continue;
        }
        // A loss that returned nothing is kept as minus stake and odds: 50 with odds of 100 gives
        // -150. A loss that still returned something keeps that amount, as wins and pushes do.
        const bool lostAll = decision.outcome == CrapsOutcome::LOST && decision.returned == 0;
        bet.setWon(static_cast<std::int32_t>(lostAll ? -(std::int64_t{bet.amount()} + bet.odds()) : decision.returned));
        totalPaid += decision.returned;
        decided_.push_back(bet);
    }
    active_ = std::move(stillActive);
    ServerLog::log(" Money to paid " + std::to_string(totalPaid) + " Bets completed " +
                   std::to_string(decided_.size()));
    // requireRoomForWins kept every roll's payment within the balance's range.
    if (totalPaid > 0)
        payWin(static_cast<std::int32_t>(totalPaid));
    // Set before movePoint, which turns this state into ROUND_COMPLETED when the next roll is a
    // come-out. If the last bets fall while a point stands, the state remains and new bets can
    // join.
    if (active_.empty())
        tableState_ = POINT_WITHOUT_BETS;
    movePoint(rollTotal_, comeOutRoll);

    RoundTotals totals;
    totals.regMoney = static_cast<std::int32_t>(totalPaid);
    // This is the point after the roll, 0 when a come-out follows.
    totals.realResult = point_;
    // The two dice always come first, then the decided bets in table order.
    totals.items = {dice_.first(), dice_.second()};
    totals.items.insert(totals.items.end(), decided_.begin(), decided_.end());
    return totals;
}

void CrapsForFunManager::movePoint(int total, bool comeOutRoll)
{
    // The totals in endsComeOut count only on a come-out: an 11 against a point of 6 changes
    // nothing, while a 6 or a 7 ends that point. During a come-out point_ is 0, which no throw can
    // equal.
    if (total == SEVEN || total == point_ || (comeOutRoll && endsComeOut(total))) {
        point_ = 0;
        comeOut_ = true;
        ServerLog::log("Next is Comeout roll");
        // With bets still riding the round stays open for the next come-out.
        if (tableState_ == POINT_WITHOUT_BETS) {
            tableState_ = ROUND_COMPLETED;
            ServerLog::log("Round is completed");
        }
    } else if (comeOutRoll) {
        point_ = total;
        comeOut_ = false;
        ServerLog::log("Point established " + std::to_string(point_));
    }
}

// Clears the table and gives back what may leave it. A contract bet returns only its odds: a pass
// bet of 50 with its point set and odds of 100 pays back 100, while the same bet before a point
// pays back its 50.
void CrapsForFunManager::returnStakes()
{
    std::int64_t returned = 0;
    for (const CrapsBet& bet : active_) {
        if (bet.isContract())
            ServerLog::log(" Contract bet stays with the table " + bet.toString());
        returned += bet.odds() + (bet.isContract() ? 0 : std::int64_t{bet.amount()});
    }
    if (returned > 0) {
        ServerLog::log(" Returned on removal " + std::to_string(returned));
        payWin(static_cast<std::int32_t>(returned));
    }
    active_.clear();
    decided_.clear();
}

void CrapsForFunManager::closeRound()
{
    // Stakes go back before the round is ended, so no bet is left on the table when it closes.
    returnStakes();
    endRound();
}

void CrapsForFunManager::closeTable()
{
    // Same order as in closeRound, but the whole game ends here.
    returnStakes();
    endGame();
}

}  // namespace kelvary
