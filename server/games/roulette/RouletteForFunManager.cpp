/*
 * Plays a roulette spin as one transaction on the player's balance. Bets, total stake and room for
 * the largest return are all checked before the stake is withdrawn, so a refusal costs nothing.
 * Then a pocket is drawn, each bet settles itself against it, and the summed returns are
 * deposited.
 */
#include "RouletteForFunManager.h"

#include "CasinoExceptions.h"
#include "RouletteExceptions.h"
#include "RouletteLayout.h"
#include "RouletteWheel.h"
#include "RoundTotals.h"
#include "SaturatingMoney.h"
#include "ServerLog.h"

namespace kelvary {

using mms::ServerLog;

namespace {

constexpr int TOTAL_STAKE_LIMIT = 0;

}  // namespace

RouletteForFunManager::RouletteForFunManager(CasinoServerListener& listener, CasinoAccount& account,
                                             std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
    // The only limit entry covers the whole spin; checkTotal reads it with front(), so the list
    // must not be empty.
    setLimits({Bet::limit(TOTAL_STAKE_LIMIT, DEFAULT_MIN_BET, TABLE_MAXIMUM)});
}

void RouletteForFunManager::startTable() { setTableSettings(GAME_NUMBER, VARIATION); }

RouletteForFunManager::Spin RouletteForFunManager::spin(std::vector<RouletteBet>& bets)
{
    nextRound();
    checkBets(bets);
    std::int64_t total = 0;
    for (const RouletteBet& bet : bets)
        total += bet.stake();
    checkTotal(total);
    // No bet returns more than 36 times its stake, so this bounds the sum. A total of 20000 needs
    // room for 720000.
    requireRoomFor(total * RouletteLayout::HIGHEST_MULTIPLIER, "The balance could not hold the return of this spin");

    const auto stake = static_cast<std::int32_t>(total);
    withdraw(stake);
    const int number = drawNumber();
    std::int32_t paid = 0;
    for (RouletteBet& bet : bets) {
        bet.settle(number);
        paid += bet.win();
    }
    // A spin that returns nothing makes no deposit.
    if (paid > 0)
        deposit(paid);

    RoundTotals totals;
    totals.result = number;
    totals.realResult = number;
    totals.regMoney = paid;
    totals.items.emplace_back(std::int32_t{number});
    for (const RouletteBet& bet : bets)
        totals.items.emplace_back(static_cast<const Bet&>(bet));
    ServerLog::log("Roulette stake " + std::to_string(stake) + " " + totals.toString());
    return {number, paid};
}

void RouletteForFunManager::checkBets(const std::vector<RouletteBet>& bets)
{
    for (const RouletteBet& bet : bets) {
        if (!RouletteLayout::isSpot(bet.spot()) || bet.stake() < 0)
            throw WrongBetException("Wrong Bet Type |" + bet.description());
    }
}

void RouletteForFunManager::checkTotal(std::int64_t total)
{
    try {
        // The total is summed in 64 bits and clamped here, so a huge sum cannot wrap round into
        // the allowed range.
        checkBetLimits(saturate(total), limits().front());
    } catch (const WrongAmountException&) {
        // Passed on unchanged so that the caller still sees a limits refusal; other failures
        // become a general CasinoException.
        throw;
    } catch (const std::exception& error) {
        ServerLog::log(std::string("Limits check failed: ") + error.what());
        throw CasinoException("Error handling bet");
    }
}

int RouletteForFunManager::drawNumber()
{
    // Cleared before the range check, so an unusable number is used up as well. A spin refused
    // earlier never gets here and leaves it waiting.
    const std::optional<std::int32_t> stacked = nextNumber_;
    nextNumber_.reset();
    if (stacked && RouletteWheel::isPocket(*stacked))
        return *stacked;
    return RouletteWheel::spin();
}

}  // namespace kelvary
