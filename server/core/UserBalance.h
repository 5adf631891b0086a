#pragma once

#include <cstdint>

namespace kelvary {

// Whether a withdrawal closes the balance's round at once.
enum class Commit { No, Yes };

// The play-money balance in cents: a winnings pot and a deposit pot, each with its value at the
// last commit, and the money withdrawn since then. Wins paid during a round refill the deposit
// pot up to its committed value before they count as winnings.
class UserBalance {
public:
    // Deposits through the bank stop at this balance, which leaves room below the 32-bit limit
    // for the largest win any game pays.
    static constexpr std::int32_t BANK_BALANCE_CEILING = 1'000'000'000;

    // Sets both pots and commits. Throws NegativeAmountException for a negative pot or a total
    // beyond the 32-bit range.
    void set(std::int32_t depositPot, std::int32_t winningsPot);
    void reset() { set(0, 0); }

    std::int32_t total() const { return winnings_ + deposit_; }
    bool canAfford(std::int64_t amount) const { return total() >= amount; }
    std::int32_t winningsPot() const { return winnings_; }
    std::int32_t depositPot() const { return deposit_; }
    std::int32_t pending() const { return pending_; }

    // Throws NegativeAmountException for a negative amount or one that would take the total
    // beyond the 32-bit range; nothing changes then.
    void deposit(std::int32_t amount);
    // The winnings pot pays first. Throws NegativeAmountException for a negative amount or one
    // above the total; nothing changes then.
    void withdraw(std::int32_t amount, Commit commit);
    void commit();

private:
    std::int32_t winningsSaved_ = 0;
    std::int32_t winnings_ = 0;
    std::int32_t pending_ = 0;
    std::int32_t depositSaved_ = 0;
    std::int32_t deposit_ = 0;
};

}  // namespace kelvary
