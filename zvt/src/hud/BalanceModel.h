#pragma once

#include <cstdint>
#include <string>

namespace zvt {

enum class Redisplay { No, Yes };

// The HUD's balance: the server's total from its bank answers, and the game's bet and the
// amount it holds back, turned into the number shown. While a bet is out the shown balance
// follows the bet, not each bank answer. Amounts are cents; every result saturates at the
// limits of 32 bits.
class BalanceModel {
public:
    static constexpr std::int32_t kForFunTopUp = 500000;

    // A bank answer with its winnings and deposit pots.
    Redisplay onBank(std::int32_t winnings, std::int32_t deposit);
    // The saved-game answer in real play: a refusal clears the hold, anything else holds the
    // next bank answer back and lets one through later.
    void onSavedGameAnswer(bool refused);
    // False when the money does not cover the bet; the committed amount is taken first.
    bool setTotalBet(std::int32_t bet, std::int32_t committedBase);
    bool enoughMoney(std::int32_t amount) const { return available() >= amount; }
    std::int32_t available() const;
    // The deposit that tops the for-fun balance up to target, or 0 when it is there already.
    std::int32_t topUpAmount(std::int32_t target);
    std::int32_t shown() const;
    // "%.2f" of the shown dollars.
    std::string shownText() const;

    std::int32_t total() const { return total_; }
    std::int32_t currentBet() const { return currentBet_; }
    bool tracking() const { return tracking_; }
    void setTracking(bool on) { tracking_ = on; }

private:
    std::int32_t total_ = 0;
    std::int32_t displayBase_ = 0;
    std::int32_t committed_ = 0;
    std::int32_t currentBet_ = 0;
    bool tracking_ = false;
    bool hold_ = false;
    bool refreshOnce_ = false;
};

}  // namespace zvt
