/*
 * Moves money between the player's balance and the table and keeps two running stakes beside it.
 * Each booking changes the balance first, then a stake, then tells the listener, so a refusal by
 * the balance leaves that stake alone and sends no notice of it. Bets and wins share one stake,
 * withdrawals and deposits the other, and endRound clears both. The jackpot and the stacked deck
 * are kept apart from the money.
 */
#include "AbstractCasinoManager.h"

#include "CasinoExceptions.h"
#include "GameResources.h"
#include "MMSMessage.h"
#include "SaturatingMoney.h"
#include "ServerLog.h"

#include <limits>
#include <string>

namespace kelvary {

namespace {

// Runs one change of the balance, giving its refusal the caller's error class.
template <class Change>
void bookOnBalance(Change change)
{
    // Other exceptions than NegativeAmountException pass through unchanged.
    try {
        change();
    } catch (const NegativeAmountException& refused) {
        throw WrongAmountException(refused.what());
    }
}

}  // namespace

AbstractCasinoManager::AbstractCasinoManager(CasinoServerListener& listener, CasinoAccount& account,
                                             std::int16_t gameNumber)
    : listener_(listener), account_(account), gameNumber_(gameNumber),
      limits_{Bet::limit(0, DEFAULT_MIN_BET, DEFAULT_MAX_BET)}
{
}

void AbstractCasinoManager::placeBet(std::int32_t amount)
{
    // A negative amount skips this test and is left for the balance to refuse.
    if (amount >= 0 && !canAfford(amount))
        throw WrongAmountException();
    bookOnBalance([&] { account_.balance().withdraw(amount, Commit::No); });
    roundStake_ = saturatingAdd(roundStake_, amount);
    listener_.balanceChanged(balanceTotal());
}

void AbstractCasinoManager::withdraw(std::int32_t amount)
{
    // A negative amount skips the top-up, so its refusal leaves no credit behind.
    if (amount >= 0)
        topUpFor(amount);
    bookOnBalance([&] { account_.balance().withdraw(amount, Commit::No); });
    sideStake_ = saturatingAdd(sideStake_, amount);
    listener_.balanceChanged(balanceTotal());
}

void AbstractCasinoManager::payWin(std::int32_t amount)
{
    bookOnBalance([&] { account_.balance().deposit(amount); });
    roundStake_ = saturatingSub(roundStake_, amount);
    listener_.balanceChanged(balanceTotal());
}

void AbstractCasinoManager::deposit(std::int32_t amount)
{
    bookOnBalance([&] { account_.balance().deposit(amount); });
    sideStake_ = saturatingSub(sideStake_, amount);
    listener_.balanceChanged(balanceTotal());
}

void AbstractCasinoManager::ensureAffordable(std::int64_t amount)
{
    // The top-up returns silently when it would not be enough, hence the second test.
    topUpFor(amount);
    if (!canAfford(amount))
        throw WrongAmountException();
}

void AbstractCasinoManager::requireRoomFor(std::int64_t largestReturn, std::string_view refusal,
                                           std::int64_t stake) const
{
    // The sum is 64-bit, so it can exceed the limit instead of wrapping. Affordability is not
    // tested here.
    if (balanceAfterStake(stake) + largestReturn > std::numeric_limits<std::int32_t>::max())
        throw WrongAmountException(std::string(refusal));
}

std::int64_t AbstractCasinoManager::balanceAfterStake(std::int64_t stake) const
{
    // With a balance of 1000, a stake of 300000 gives 1000 + 500000 - 300000 = 201000, and one of
    // 600000 gives -99000.
    return std::int64_t{balanceTotal()} + (canAfford(stake) ? 0 : TOP_UP_AMOUNT) - stake;
}

void AbstractCasinoManager::topUpFor(std::int64_t amount)
{
    // A top-up that would still leave the amount unaffordable credits nothing: the request is
    // refused with the balance as it was.
    if (canAfford(amount) || std::int64_t{balanceTotal()} + TOP_UP_AMOUNT < amount)
        return;
    // Booked as a win, so roundStake_ drops by 500000 and the listener hears of the credit before
    // the withdrawal that needed it.
    payWin(TOP_UP_AMOUNT);
}

void AbstractCasinoManager::endRound()
{
    roundStake_ = 0;
    sideStake_ = 0;
    account_.balance().commit();
}

void AbstractCasinoManager::endGame()
{
    endRound();
    stopJackpot();
}

void AbstractCasinoManager::checkBetLimits(std::int32_t amount, const Bet& limit)
{
    // Both bounds are inclusive: with the default limits 500 and 20000 pass, while 499 and 20001
    // are refused.
    const auto value = static_cast<double>(amount);
    if (value > limit.get(Bet::MAX)) {
        listener_.showNotice(GameResources::getString("JCCOM_NAKMaxBet"));
        throw WrongAmountException();
    }
    if (value < limit.get(Bet::MIN)) {
        listener_.showNotice(GameResources::getString("JCCOM_NAKMinBet"));
        throw WrongAmountException();
    }
}

void AbstractCasinoManager::setTableSettings(std::int16_t gameType, std::int16_t variation)
{
    gameType_ = gameType;
    variation_ = variation;
}

void AbstractCasinoManager::stackDeck(std::vector<std::uint8_t> codes)
{
    // Logged first, because the move below gives the codes away.
    mms::ServerLog::log("In Casino Manager = stackDeck is here " + mms::escapePart(codes));
    stackedDeck_.stack(std::move(codes));
}

void AbstractCasinoManager::startJackpot(std::int32_t startAmount)
{
    stopJackpot();
    jackpot_ = std::make_unique<Jackpot>(startAmount, JACKPOT_PERIOD);
}

void AbstractCasinoManager::addToJackpot(std::int32_t amount)
{
    if (jackpot_)
        jackpot_->add(amount);
}

void AbstractCasinoManager::stopJackpot()
{
    // Makes a repeated stop harmless, as when endGame is followed by the module's shutdown.
    if (!jackpot_)
        return;
    jackpot_->stop();
    jackpot_.reset();
}

}  // namespace kelvary
