/*
 * Moves money between two pots and tracks the round in progress. A withdrawal without commit
 * raises pending_, which makes later deposits count as wins of that round; commit takes the
 * current pots as the new reference and ends it. The checks come before any change, so a throw
 * leaves the balance as it was.
 */
#include "UserBalance.h"

#include "CasinoExceptions.h"
#include "SaturatingMoney.h"

#include <algorithm>
#include <limits>

namespace kelvary {

namespace {

constexpr std::int32_t LARGEST_TOTAL = std::numeric_limits<std::int32_t>::max();

}  // namespace

void UserBalance::set(std::int32_t depositPot, std::int32_t winningsPot)
{
    // The signs are tested first, so the subtraction cannot overflow.
    if (depositPot < 0 || winningsPot < 0 || depositPot > LARGEST_TOTAL - winningsPot)
        throw NegativeAmountException("Balance pots out of range");
    deposit_ = depositPot;
    winnings_ = winningsPot;
    commit();
}

void UserBalance::deposit(std::int32_t amount)
{
    if (amount < 0)
        throw NegativeAmountException("Can't deposit negative amount");
    if (amount > LARGEST_TOTAL - total())
        throw NegativeAmountException("Amount exceeds the largest balance");
    if (pending_ <= 0) {
        deposit_ += amount;
        commit();
        return;
    }
    // A win paid during a round: it first restores what the round took from the deposit pot.
    if (winningsSaved_ <= 0) {
        // No winnings stood at the last commit, so the whole win goes to the deposit pot.
        deposit_ += amount;
    } else if (deposit_ >= depositSaved_) {
        winnings_ += amount;
    } else {
        // With 100 committed, 40 left and a win of 90, the deposit pot gets 60 and the winnings
        // pot 30.
        const std::int32_t refill = std::min(amount, depositSaved_ - deposit_);
        deposit_ += refill;
        winnings_ += amount - refill;
    }
    pending_ = saturatingSub(pending_, amount);
}

void UserBalance::withdraw(std::int32_t amount, Commit commitNow)
{
    if (amount < 0)
        throw NegativeAmountException("Can't withdraw negative amount");
    if (amount > total())
        throw NegativeAmountException("Amount exceedes total balance");
    pending_ = saturatingAdd(pending_, amount);
    if (winnings_ >= amount) {
        winnings_ -= amount;
    } else {
        // Withdrawing 50 with 30 in winnings takes 20 from here; the check against the total keeps
        // this pot from going negative.
        deposit_ -= amount - winnings_;
        winnings_ = 0;
    }
    if (commitNow == Commit::Yes)
        commit();
}

void UserBalance::commit()
{
    winningsSaved_ = winnings_;
    depositSaved_ = deposit_;
    pending_ = 0;
}

}  // namespace kelvary
