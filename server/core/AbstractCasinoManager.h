#pragma once

// The rules side of a game module: the table itself.
//
// How a game plugs in: a game lives in its own folder under server/games/ and consists of a
// message side derived from AbstractMMSServer (see there), a rules side derived from this class
// and a resources class derived from GameResources. The message side owns its rules side and
// makes it with (*this as the listener, context.account, context.gameNumber). One line in the
// game table (server/casino/GameTable.cpp) with createGame<YourMMSServer, YourGameResources>
// makes the dispatcher start it on the game's first code.
//
// Money goes only through the operations below, so that every booking reaches the player as a
// balance message and no amount wraps. An operation that throws has changed nothing.

#include "Bet.h"
#include "CasinoAccount.h"
#include "CasinoServerListener.h"
#include "Jackpot.h"
#include "StackedDeck.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kelvary {

class AbstractCasinoManager {
public:
    // The for-fun credit when a withdrawal finds the balance too small.
    static constexpr std::int32_t TOP_UP_AMOUNT = 500000;
    static constexpr std::int32_t DEFAULT_MIN_BET = 500;
    static constexpr std::int32_t DEFAULT_MAX_BET = 20000;
    static constexpr std::chrono::seconds JACKPOT_PERIOD{5};
    // How a stake is refused when its largest return would not fit the balance.
    static constexpr std::string_view NO_ROOM_TEXT = "The balance could not hold the largest return of this bet";

    // Starts with one limit entry, MIN 500 and MAX 20000, that a game may replace or extend.
    AbstractCasinoManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);
    virtual ~AbstractCasinoManager() = default;

    AbstractCasinoManager(const AbstractCasinoManager&) = delete;
    AbstractCasinoManager& operator=(const AbstractCasinoManager&) = delete;

    // --- money ---
    // Takes a bet without any top-up; WrongAmountException when it is negative or the balance
    // cannot cover it. Counts in the round stake.
    void placeBet(std::int32_t amount);
    // Takes an amount, first topping the balance up when that makes it affordable;
    // WrongAmountException (and nothing credited) when it is negative or stays unaffordable.
    // Counts in the side stake.
    void withdraw(std::int32_t amount);
    // Pays a win; counts against the round stake. WrongAmountException when negative or when
    // the balance would leave the 32-bit range.
    void payWin(std::int32_t amount);
    // Credits an amount; counts against the side stake. Refused like payWin.
    void deposit(std::int32_t amount);
    // Makes sure the balance covers `amount` (a sum of bets), topping it up when that is enough;
    // WrongAmountException when it stays unaffordable, and then nothing is credited.
    void ensureAffordable(std::int64_t amount);
    bool canAfford(std::int64_t amount) const { return account_.balance().canAfford(amount); }
    std::int32_t balanceTotal() const { return account_.balance().total(); }
    // Closes the round: both stakes return to 0 and the balance commits its pots.
    void endRound();
    // Leaving the game: closes the round and stops the jackpot.
    void endGame();
    std::int32_t roundStake() const { return roundStake_; }
    std::int32_t sideStake() const { return sideStake_; }

    // Shows the min or max notice and throws WrongAmountException unless MIN <= amount <= MAX.
    void checkBetLimits(std::int32_t amount, const Bet& limit);

    // --- rounds ---
    std::int32_t nextRound() { return account_.nextRound(); }
    std::int32_t roundNumber() const { return account_.roundNumber(); }

    // --- table ---
    const std::vector<Bet>& limits() const { return limits_; }
    void setLimits(std::vector<Bet> limits) { limits_ = std::move(limits); }
    std::int16_t gameNumber() const { return gameNumber_; }
    std::int16_t variation() const { return variation_; }
    void setVariation(std::int16_t variation) { variation_ = variation; }
    // The game-type value that a bet-limits request is compared with, and the variation.
    std::int16_t gameType() const { return gameType_; }
    void setTableSettings(std::int16_t gameType, std::int16_t variation);
    CasinoServerListener& listener() const { return listener_; }

    // --- test hooks ---
    // Keeps codes (cards or dice) to lay over the start of the next shoe, once.
    void stackDeck(std::vector<std::uint8_t> codes);
    // Lays a pending stacked deck over the first entries of `shoe` and drops it.
    void applyStackedDeck(std::vector<std::uint8_t>& shoe) { stackedDeck_.layOver(shoe); }

    // --- progressive jackpot ---
    void startJackpot(std::int32_t startAmount);
    std::int32_t jackpotAmount() const { return jackpot_ ? jackpot_->amount() : 0; }
    void addToJackpot(std::int32_t amount);
    void stopJackpot();

protected:
    // Refuses (WrongAmountException with `refusal`) a stake whose largest return the balance
    // could not hold, before any of its money moves: the balance once `stake` is taken (see
    // balanceAfterStake), plus `largestReturn`, must stay within the 32-bit range. Without a
    // stake the return is counted on the whole balance.
    void requireRoomFor(std::int64_t largestReturn, std::string_view refusal = NO_ROOM_TEXT,
                        std::int64_t stake = 0) const;
    // The balance once `stake` is taken, after the top-up that taking it would bring; negative
    // when even that cannot cover it.
    std::int64_t balanceAfterStake(std::int64_t stake) const;
    StackedDeck& stackedDeck() { return stackedDeck_; }

private:
    void topUpFor(std::int64_t amount);

    CasinoServerListener& listener_;
    CasinoAccount& account_;
    std::int16_t gameNumber_;
    std::int16_t variation_ = 0;
    std::int16_t gameType_ = 0;
    std::vector<Bet> limits_;
    std::int32_t roundStake_ = 0;
    std::int32_t sideStake_ = 0;
    StackedDeck stackedDeck_;
    std::unique_ptr<Jackpot> jackpot_;
};

}  // namespace kelvary
