/*
 * Plays sic bo rounds for one account. playRound runs checkBets, takeStakes and throwDice in that
 * order, so the checks on bets, limits and balance come before the stake is withdrawn. It then
 * settles each bet against the dice through the paytable, keeps the outcomes in settled_ and pays
 * their sum in one payment. Faces given to setDice are stacked and take effect inside throwDice,
 * so a set throw is settled like a random one.
 */
#include "SBForFunManager.h"

#include "CasinoExceptions.h"
#include "SBExceptions.h"
#include "SBPaytable.h"
#include "SaturatingMoney.h"
#include "ServerLog.h"

#include <algorithm>

namespace kelvary {

using mms::ServerLog;

namespace {

std::string betsText(const std::vector<SBBet>& bets)
{
    std::string text;
    for (const SBBet& bet : bets)
        text += bet.toString();
    return text;
}

}  // namespace

SBForFunManager::SBForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber)
    : AbstractCasinoManager(listener, account, gameNumber)
{
}

void SBForFunManager::start() { setTableSettings(GAME_TYPE, 0); }

std::int64_t SBForFunManager::checkBets(const std::vector<SBBet>& bets) const
{
    std::int64_t total = 0;
    bool refused = false;
    for (const SBBet& bet : bets) {
        if (bet.amount() == 0)
            continue;
        if (bet.amount() < 0 || !SBPaytable::isValid(bet.type(), bet.spot())) {
            ServerLog::log("Exc in place bet Wrong Bet Spot |" + bet.key() + " amount " + std::to_string(bet.amount()));
            // The loop goes on after a bad bet so that each refused one reaches the log; the
            // exception follows once all bets were looked at.
            refused = true;
            continue;
        }
        total += bet.amount();
    }
    if (refused)
        throw sicbo::WrongBetException("A bet of the round was refused");
    return total;
}

void SBForFunManager::takeStakes(std::int64_t total, const std::vector<SBBet>& bets)
{
    ServerLog::log("Checking bet limits for " + std::to_string(total));
    checkBetLimits(saturate(total), limits().front());
    // Adds up each bet's own maximum, even where the bets cannot win together: 10 on low and 10 on
    // high count as 20 + 20 = 40, though one throw pays at most 20.
    std::int64_t largestWins = 0;
    for (const SBBet& bet : bets)
        largestWins += SBPaytable::largestReturn(bet);
    requireRoomFor(largestWins, "The table cannot pay these bets", total);
    withdraw(static_cast<std::int32_t>(total));
}

void SBForFunManager::setDice(const SBDice::Faces& faces)
{
    if (!std::all_of(faces.begin(), faces.end(), SBDice::isFace))
        throw MessageNAKException("Set dice " + SBDice(faces).toString() + " are no faces");
    // The faces are checked before they are stacked, so a refused set leaves the stacked dice as
    // they were.
    stackDeck({faces.begin(), faces.end()});
    ServerLog::log("Dice: " + std::to_string(faces[0]) + "," + std::to_string(faces[1]) + "," +
                   std::to_string(faces[2]));
}

SBDice SBForFunManager::throwDice()
{
    const SBDice thrown = SBDice::thrown();
    std::vector<std::uint8_t> faces(thrown.faces().begin(), thrown.faces().end());
    applyStackedDeck(faces);
    SBDice::Faces result{};
    std::copy(faces.begin(), faces.end(), result.begin());
    return SBDice(result);
}

RoundTotals SBForFunManager::playRound(const std::vector<SBBet>& bets)
{
    nextRound();
    const std::int64_t total = checkBets(bets);
    takeStakes(total, bets);
    dice_ = throwDice();
    ServerLog::log(" For new Roll: Dice " + dice_.toString());

    // Cleared only after the stakes were taken and the dice thrown: a refused round leaves the
    // dice and settled bets of the round before.
    settled_.clear();
    std::int64_t totalPaid = 0;
    for (std::size_t index = 0; index < bets.size(); ++index) {
        ServerLog::log(std::to_string(index) + ": Checking for bet " + bets[index].toString());
        SBBet bet = bets[index];
        // Bets of 0 passed checkBets without a look at their type or spot. They skip the paytable
        // but stay in the list with a win of 0, so settled_ matches the request one for one.
        const std::int64_t returned = bet.amount() > 0 ? SBPaytable::returned(bet, dice_) : 0;
        bet.setWon(static_cast<std::int32_t>(returned));
        totalPaid += returned;
        settled_.push_back(bet);
    }
    ServerLog::log(" Money to paid " + std::to_string(totalPaid) + " Bets completed " + betsText(settled_));

    RoundTotals totals;
    totals.regMoney = static_cast<std::int32_t>(totalPaid);
    // The items start with the three dice, followed by the settled bets.
    totals.items.insert(totals.items.end(), dice_.faces().begin(), dice_.faces().end());
    totals.items.insert(totals.items.end(), settled_.begin(), settled_.end());
    // takeStakes made sure the round's largest payment fits in the balance.
    if (totalPaid > 0)
        payWin(static_cast<std::int32_t>(totalPaid));
    return totals;
}

}  // namespace kelvary
