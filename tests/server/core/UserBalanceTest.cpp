/*
 * Follows a player's money through its two pots, deposit and winnings, and the pending amount,
 * which is what was withdrawn less what was deposited since the last commit. Withdrawals and
 * deposits move all three together, and a commit clears only pending. The tests check the pots
 * after each step, since the split between them depends on what earlier calls left behind.
 */
#include "CasinoExceptions.h"
#include "UserBalance.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvary {
namespace {

constexpr std::int32_t START = 500000;

UserBalance startBalance()
{
    UserBalance balance;
    // The deposit pot comes first here and the saved winnings second, the reverse of the order in
    // expectPots.
    balance.set(START, 0);
    return balance;
}

void expectPots(const UserBalance& balance, std::int32_t winnings, std::int32_t deposit, std::int32_t pending)
{
    EXPECT_EQ(balance.winningsPot(), winnings);
    EXPECT_EQ(balance.depositPot(), deposit);
    EXPECT_EQ(balance.pending(), pending);
}

TEST(UserBalance, RefusalsChangeNothing)
{
    UserBalance balance = startBalance();
    EXPECT_THROW(balance.withdraw(600000, Commit::No), NegativeAmountException);
    EXPECT_THROW(balance.withdraw(-1, Commit::No), NegativeAmountException);
    EXPECT_THROW(balance.deposit(-1), NegativeAmountException);
    // One more than the room left below the 32-bit maximum, so the total would overflow.
    EXPECT_THROW(balance.deposit(std::numeric_limits<std::int32_t>::max() - START + 1), NegativeAmountException);
    expectPots(balance, 0, START, 0);
    // EXPECT_THROW does not hand over the exception, so the refused withdrawal is repeated to read
    // its text.
    try {
        balance.withdraw(600000, Commit::No);
    } catch (const NegativeAmountException& error) {
        EXPECT_STREQ(error.what(), "Amount exceedes total balance");
    }
}

TEST(UserBalance, WinWithoutSavedWinningsGoesToTheDepositPot)
{
    UserBalance balance = startBalance();
    balance.withdraw(1000, Commit::No);
    expectPots(balance, 0, 499000, 1000);
    balance.deposit(3000);
    // The whole 3000 lands in the deposit pot, and pending turns negative: 1000 - 3000 = -2000, a
    // net win.
    expectPots(balance, 0, 502000, -2000);
    balance.commit();
    expectPots(balance, 0, 502000, 0);
    balance.withdraw(2000, Commit::No);
    balance.deposit(1000);
    expectPots(balance, 0, 501000, 1000);
}

TEST(UserBalance, WinRefillsTheDepositPotFirst)
{
    UserBalance balance;
    balance.set(500000, 10000);
    balance.withdraw(15000, Commit::No);
    // Winnings are spent first: 10000 from them, then 5000 from the deposit pot.
    expectPots(balance, 0, 495000, 15000);
    balance.deposit(8000);
    // Of the 8000, 5000 brings the deposit pot back to 500000 and 3000 goes to the winnings;
    // pending falls to 15000 - 8000 = 7000.
    expectPots(balance, 3000, 500000, 7000);
    balance.deposit(1000);
    expectPots(balance, 4000, 500000, 6000);
}

TEST(UserBalance, DepositOutsideARoundCommits)
{
    UserBalance balance = startBalance();
    balance.deposit(1000);
    // Nothing was pending, so the deposit settles at once instead of leaving -1000.
    expectPots(balance, 0, 501000, 0);
    balance.withdraw(1000, Commit::Yes);
    expectPots(balance, 0, 500000, 0);
    EXPECT_TRUE(balance.canAfford(500000));
    EXPECT_FALSE(balance.canAfford(500001));
}

TEST(UserBalance, TotalReachesTheLargestAmountWithoutWrapping)
{
    UserBalance balance = startBalance();
    balance.deposit(std::numeric_limits<std::int32_t>::max() - START);
    EXPECT_EQ(balance.total(), std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(balance.deposit(1), NegativeAmountException);
}

}  // namespace
}  // namespace kelvary
