/*
 * Runs a slot machine for one account: startTable picks the machine and builds its pay table, and
 * spin plays a whole round in one call. A spin is checked first; then the stake is withdrawn, the
 * stops are drawn and judged, and bonus or jackpot money is worked out before the payment. Stops
 * stay in the machine's own symbol numbers until the money is settled, and shown converts them for
 * display. stackStops fixes the stops of the next spin, which drawStops uses up.
 */
#include "SlotForFunManager.h"

#include "CasinoExceptions.h"
#include "GameResources.h"
#include "RoundTotals.h"
#include "ServerLog.h"
#include "SlotBonus.h"

#include <algorithm>

namespace kelvary {

using mms::ServerLog;

namespace {

constexpr int BONUS_SYMBOL = 2;
constexpr int FIRST_EXCHANGED = 1;
constexpr int SECOND_EXCHANGED = 2;

std::vector<Payout> payTableOf(const SlotVariation& machine)
{
    std::vector<Payout> rows;
    for (std::size_t index = 0; index < machine.rowAmounts.size(); ++index) {
        const std::int32_t a = machine.rowAmounts[index];
        const bool jackpotRow = machine.progressive && index == 0;
        // Each row lists its amounts for one, two and three coins: an amount of 10 becomes 10, 20
        // and 30. Only the first row of a progressive machine carries the jackpot text.
        rows.emplace_back(static_cast<int>(index) + 1, jackpotRow ? GameResources::getString("JCSlot_Jackpot") : "",
                          std::vector<std::int32_t>{a, 2 * a, 3 * a});
    }
    return rows;
}

}  // namespace

// The pay table is built from machine_, so machine_ must be declared before payTable_ in the
// class: members are initialized in declaration order, not in the order of this list.
SlotForFunManager::SlotForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber), machine_(SlotVariation::find(SlotVariation::ZID_ARI)),
      payTable_(payTableOf(*machine_))
{
}

void SlotForFunManager::startTable(std::int16_t variation)
{
    // An unknown variation is refused before anything changes, so the current machine and its pay
    // table stay in use.
    const SlotVariation* machine = SlotVariation::find(variation);
    if (!machine)
        throw MessageNAKException("No slot machine " + std::to_string(variation));
    setTableSettings(gameNumber(), variation);
    machine_ = machine;
    payTable_ = payTableOf(*machine_);
}

// On a bonus machine symbols 1 and 2 trade places. The exchange undoes itself, so it serves both
// ways: spin uses it on stops going out, stackStops on stops coming in.
int SlotForFunManager::shown(int symbol) const
{
    if (!machine_->bonus)
        return symbol;
    if (symbol == FIRST_EXCHANGED)
        return SECOND_EXCHANGED;
    return symbol == SECOND_EXCHANGED ? FIRST_EXCHANGED : symbol;
}

void SlotForFunManager::checkDenomination(std::int32_t denomination)
{
    if (denomination <= 0 || denomination > SlotProgressive::MAX_DENOMINATION)
        throw WrongAmountException("A denomination of " + std::to_string(denomination) + " cents");
}

SlotForFunManager::Spin SlotForFunManager::spin(int coins, std::int32_t denomination)
{
    checkDenomination(denomination);
    if (coins < MIN_COINS || coins > MAX_COINS)
        throw WrongAmountException("A spin of " + std::to_string(coins) + " coins");
    const std::int32_t stake = coins * denomination;
    // Must come before the withdrawal, so that a spin whose best result would not fit is refused
    // without costing the stake.
    requireRoomFor(highestWin(coins, denomination), "The balance could not hold the best result of this spin");

    nextRound();
    withdraw(stake);
    // The stake is contributed before the stops are drawn, so a jackpot won by this spin is taken
    // after the spin's own contribution.
    if (machine_->progressive)
        progressive_.contribute(stake, denomination);

    SlotEvaluator::Stops stops = drawStops();
    Spin result{0, 0, SlotEvaluator::winningRow(*machine_, stops), 0, {}};
    // Tests the machine's own symbol 2, which the player sees as 1. The level is drawn once
    // however many reels show the symbol, and the bonus does not depend on a winning row.
    if (machine_->bonus && std::count(stops.begin(), stops.end(), BONUS_SYMBOL) > 0) {
        result.bonusLevel = SlotBonus::drawLevel();
        // Level 4 pays 40 per coin, so 2 coins at a denomination of 25 give 40 * 2 * 25 = 2000.
        result.bonusMoney = SlotBonus::amount(result.bonusLevel) * coins * denomination;
        ServerLog::log("Got bonus = " + std::to_string(result.bonusLevel));
        ServerLog::log("Bonus is = " + std::to_string(result.bonusLevel) + "; money = " +
                       std::to_string(result.bonusMoney));
    }
    // Three equal symbols are never shown without a win.
    if (result.row < 0 && stops[0] == stops[1] && stops[1] == stops[2])
        stops[1] = stops[0] + 1;

    // The jackpot needs the top row, the full number of coins and a progressive machine. It is
    // paid on top of the row's regular amount; with fewer coins the same row falls to the branch
    // below.
    if (result.row == 0 && coins == MAX_COINS && machine_->progressive) {
        const std::int32_t jackpotWin = progressive_.payOut(denomination);
        result.win = jackpotWin + MAX_COINS * machine_->rowAmounts.front() * denomination;
        ServerLog::log(" Jackpot  = " + std::to_string(jackpotWin) + " payout paid= " + std::to_string(result.win));
    } else if (result.row >= 0) {
        result.win = payTable_[static_cast<std::size_t>(result.row)].amount(coins) * denomination;
    }
    if (result.paid() > 0)
        deposit(result.paid());

    // The exchange waits until the row, the bonus and the payment are settled, since those work on
    // the machine's own numbers.
    for (std::size_t reel = 0; reel < stops.size(); ++reel) {
        result.shownStops[reel] = shown(stops[reel]);
        if (result.shownStops[reel] != stops[reel])
            ServerLog::log("Changing reels " + std::to_string(stops[reel]) + "->" + std::to_string(result.shownStops[reel]));
    }
    RoundTotals totals;
    totals.result = result.row;
    totals.realResult = result.bonusLevel;
    totals.regMoney = result.win;
    // This field carries the bonus money; a jackpot is part of regMoney instead.
    totals.progMoney = result.bonusMoney;
    for (const int stop : stops)
        totals.items.emplace_back(std::int32_t{stop});
    endRound();
    ServerLog::log("Result = " + std::to_string(result.row) + " money = " + std::to_string(result.win) + " " +
                   totals.toString());
    return result;
}

SlotEvaluator::Stops SlotForFunManager::drawStops()
{
    // Stacked stops are copied out and reset before the return, so they serve one spin and the
    // next draws from the reels again.
    if (stackedStops_) {
        const SlotEvaluator::Stops stops = *stackedStops_;
        stackedStops_.reset();
        return stops;
    }
    SlotEvaluator::Stops stops{};
    for (std::size_t reel = 0; reel < stops.size(); ++reel) {
        stops[reel] = machine_->reels[reel].draw();
        ServerLog::log("Reel " + std::to_string(reel + 1) + " symbol = " + std::to_string(stops[reel]));
    }
    return stops;
}

std::int32_t SlotForFunManager::jackpot(std::int32_t denomination) const
{
    if (!machine_->progressive)
        throw MessageNAKException("This machine has no progressive jackpot");
    // The same range as in checkDenomination, but a jackpot query is refused with a
    // MessageNAKException, while a spin throws a WrongAmountException.
    if (denomination <= 0 || denomination > SlotProgressive::MAX_DENOMINATION)
        throw MessageNAKException("No jackpot at a denomination of " + std::to_string(denomination));
    return progressive_.jackpot(denomination);
}

void SlotForFunManager::stackStops(const std::vector<std::int8_t>& stops)
{
    // Extra entries are accepted and ignored, because the loop below reads one per reel.
    if (stops.size() < SlotEvaluator::Stops().size())
        throw MessageNAKException("Stacked stops need one symbol per reel");
    SlotEvaluator::Stops stacked{};
    for (std::size_t reel = 0; reel < stacked.size(); ++reel) {
        // A negative stop stands for symbol 0.
        const int symbol = shown(std::max<int>(stops[reel], 0));
        if (symbol >= machine_->symbols)
            throw MessageNAKException("Reel " + std::to_string(reel + 1) + " has no symbol " + std::to_string(symbol));
        stacked[reel] = symbol;
    }
    // Stored only after every reel has passed, so a refused list leaves earlier stacked stops in
    // place.
    stackedStops_ = stacked;
}

std::int64_t SlotForFunManager::highestWin(int coins, std::int32_t denomination) const
{
    // Starting with a 64-bit factor makes the whole product 64-bit. On a bonus machine with a top
    // row of 500, 3 coins at 25 give 37500, and the largest bonus adds 1000 * 3 * 25 = 75000, for
    // 112500 in all.
    std::int64_t highest = std::int64_t{machine_->rowAmounts.front()} * coins * denomination;
    if (machine_->bonus)
        highest += std::int64_t{SlotBonus::AMOUNTS.back()} * coins * denomination;
    // Counts the jackpot at its ceiling, not its present value, and only for the coin number that
    // can win it.
    if (machine_->progressive && coins == MAX_COINS)
        highest += SlotProgressive::CEILING;
    return highest;
}

}  // namespace kelvary
