/*
 * Keeps the latest bank total apart from a display base, from which the bet and the committed
 * amount are subtracted for the shown figure. Bank answers update the total even when the base
 * stays put. Accepted bets and saved-game answers then decide when the base catches up with the
 * total.
 */
#include "hud/BalanceModel.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zvt {

namespace {

constexpr std::size_t kTextSize = 32;
constexpr double kCentsPerDollar = 100.0;

std::int32_t saturate(std::int64_t amount)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX));
}

}  // namespace

Redisplay BalanceModel::onBank(std::int32_t winnings, std::int32_t deposit)
{
    const std::int32_t previous = total_;
    total_ = saturate(std::int64_t{winnings} + deposit);
    // The new total is already stored, so the next accepted bet can load it into displayBase_ when
    // it ends the hold.
    if (hold_) {
        refreshOnce_ = false;
        return Redisplay::No;
    }
    if (currentBet_ == 0) {
        displayBase_ = total_;
    } else if (!tracking_) {
        // Only the change is added: base 10000, with the total going from 8000 to 408000, gives
        // 410000.
        displayBase_ = saturate(std::int64_t{displayBase_} + total_ - previous);
        tracking_ = true;
    } else if (refreshOnce_) {
        refreshOnce_ = false;
        displayBase_ = total_;
    } else {
        return Redisplay::No;
    }
    return Redisplay::Yes;
}

void BalanceModel::onSavedGameAnswer(bool refused)
{
    if (refused) {
        hold_ = false;
    } else {
        hold_ = true;
        refreshOnce_ = true;
    }
}

bool BalanceModel::setTotalBet(std::int32_t bet, std::int32_t committedBase)
{
    // The first non-zero bet fixes committed_; later raises ignore committedBase until a zero bet
    // clears it.
    if (bet == 0)
        committed_ = 0;
    else if (committed_ == 0)
        committed_ = committedBase;
    if (!enoughMoney(bet))
        return false;
    if (hold_) {
        displayBase_ = total_;
        hold_ = false;
    }
    if ((bet != 0) != (currentBet_ != 0)) {
        displayBase_ = total_;
        tracking_ = bet != 0;
    }
    currentBet_ = bet;
    return true;
}

std::int32_t BalanceModel::available() const
{
    // The current bet is not subtracted, because a new bet replaces it: base 10000 with 500
    // committed covers a total bet of 9500.
    return saturate(std::int64_t{currentBet_ == 0 ? total_ : displayBase_} - committed_);
}

std::int32_t BalanceModel::topUpAmount(std::int32_t target)
{
    const std::int64_t current = std::int64_t{displayBase_ != 0 ? displayBase_ : total_} - currentBet_;
    if (current >= target)
        return 0;
    // The next bank answer then moves the base even with a bet out.
    tracking_ = false;
    return saturate(target - current);
}

std::int32_t BalanceModel::shown() const
{
    return saturate(std::int64_t{displayBase_} - currentBet_ - committed_);
}

std::string BalanceModel::shownText() const
{
    std::array<char, kTextSize> text{};
    std::snprintf(text.data(), text.size(), "%.2f", static_cast<double>(shown()) / kCentsPerDollar);
    return text.data();
}

}  // namespace zvt
