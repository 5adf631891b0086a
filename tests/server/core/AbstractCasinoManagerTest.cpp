/*
 * Checks how the shared casino manager moves money between the balance and the stakes, and when it
 * refuses. The fixture joins a real account, a listener that records messages and a manager
 * working on both. A test sets the balance, calls the manager, then compares the account's total
 * with what the listener heard. Refusals arrive as exceptions, and most money tests also check
 * that a refused call left the balance alone. Further tests cover bet limits, stacked decks, the
 * jackpot and, with a table of cases, the guard against returns too large for a 32-bit balance.
 */
#include "AbstractCasinoManager.h"
#include "CasinoExceptions.h"
#include "GameResources.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace kelvary {
namespace {

class RecordingListener : public CasinoServerListener {
public:
    void showNotice(std::string_view text) override { notices.emplace_back(text); }
    void showNotice(const std::vector<std::string>& texts) override { notices.insert(notices.end(), texts.begin(), texts.end()); }
    void balanceChanged(std::int32_t total) override { balances.push_back(total); }

    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;
};

class CasinoManagerTest : public testing::Test {
protected:
    // The texts of the limit notices come from the shared table, so it has to be filled before a
    // test compares them.
    CasinoManagerTest() { GameResources::initShared(GameResources::LANGUAGE); }

    // Writes to the account directly, past the manager, so the listener gets no balance message
    // from it.
    void setBalance(std::int32_t total) { account.balance().set(total, 0); }
    std::int32_t total() const { return account.balance().total(); }

    RecordingListener listener;
    CasinoAccount account;
    // Declared last because members are built in order of declaration and the manager needs the
    // listener and the account.
    AbstractCasinoManager manager{listener, account, 1};
};

TEST_F(CasinoManagerTest, StartsWithTheDefaultLimitAndTheStartBalance)
{
    ASSERT_EQ(manager.limits().size(), 1u);
    EXPECT_EQ(manager.limits()[0].get(Bet::MIN), 500);
    EXPECT_EQ(manager.limits()[0].get(Bet::MAX), 20000);
    EXPECT_EQ(total(), 500000);
}

TEST_F(CasinoManagerTest, PlaceBetNeverTopsUp)
{
    setBalance(1000);
    // A top-up would cover 1001, but placeBet must refuse it; only withdraw and ensureAffordable
    // add credit.
    EXPECT_THROW(manager.placeBet(1001), WrongAmountException);
    EXPECT_THROW(manager.placeBet(-1), WrongAmountException);
    EXPECT_EQ(total(), 1000);
    EXPECT_TRUE(listener.balances.empty());
    manager.placeBet(1000);
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(manager.roundStake(), 1000);
    EXPECT_EQ(listener.balances, (std::vector<std::int32_t>{0}));
}

TEST_F(CasinoManagerTest, WithdrawTopsUpOnlyWhenThatMakesTheAmountAffordable)
{
    setBalance(100);
    manager.withdraw(20000);
    EXPECT_EQ(total(), 100 + AbstractCasinoManager::TOP_UP_AMOUNT - 20000);
    // Two messages are expected, one for the top-up (100 + 500000 = 500100) and one for the
    // withdrawal (500100 - 20000 = 480100).
    EXPECT_EQ(listener.balances, (std::vector<std::int32_t>{500100, 480100}));
    EXPECT_EQ(manager.sideStake(), 20000);

    setBalance(100);
    listener.balances.clear();
    // Even after a top-up the balance would be 500100, one cent short, so no credit is given and
    // the 100 stay.
    EXPECT_THROW(manager.withdraw(500101), WrongAmountException);
    EXPECT_THROW(manager.withdraw(-5), WrongAmountException);
    EXPECT_EQ(total(), 100);
    EXPECT_TRUE(listener.balances.empty());

    manager.withdraw(500100);
    EXPECT_EQ(total(), 0);
}

TEST_F(CasinoManagerTest, EnsureAffordableTopsUpOrRefusesWithoutCredit)
{
    setBalance(300);
    manager.ensureAffordable(300);
    EXPECT_EQ(total(), 300);
    // One cent over the balance brings the full top-up, 300 + 500000. Nothing is taken, since the
    // method only makes sure of the amount.
    manager.ensureAffordable(301);
    EXPECT_EQ(total(), 500300);
    setBalance(0);
    // The sum is made in 64 bits; in 32 bits the added 1 would overflow before the call.
    EXPECT_THROW(manager.ensureAffordable(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1),
                 WrongAmountException);
    EXPECT_EQ(total(), 0);
}

TEST_F(CasinoManagerTest, PaymentsThatWouldWrapAreRefused)
{
    setBalance(std::numeric_limits<std::int32_t>::max() - 10);
    EXPECT_THROW(manager.payWin(11), WrongAmountException);
    EXPECT_THROW(manager.deposit(11), WrongAmountException);
    EXPECT_THROW(manager.deposit(-1), WrongAmountException);
    EXPECT_EQ(total(), std::numeric_limits<std::int32_t>::max() - 10);
    manager.payWin(10);
    EXPECT_EQ(total(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(CasinoManagerTest, EndRoundClearsStakesAndCommits)
{
    manager.placeBet(1000);
    manager.withdraw(500);
    manager.payWin(3000);
    manager.deposit(200);
    // Wins count against the round stake, 1000 - 3000 = -2000, and deposits against the side
    // stake, 500 - 200 = 300.
    EXPECT_EQ(manager.roundStake(), -2000);
    EXPECT_EQ(manager.sideStake(), 300);
    manager.endRound();
    EXPECT_EQ(manager.roundStake(), 0);
    EXPECT_EQ(manager.sideStake(), 0);
    EXPECT_EQ(account.balance().pending(), 0);
    // 500000 - 1000 - 500 + 3000 + 200 = 501700; ending the round clears the stakes without
    // changing the total.
    EXPECT_EQ(total(), 501700);
}

TEST_F(CasinoManagerTest, BetLimitsShowTheirNotice)
{
    const Bet limit = Bet::limit(0, 500, 20000);
    // Both limits are themselves allowed bets. Only the amounts just outside throw, and each shows
    // one notice.
    manager.checkBetLimits(500, limit);
    manager.checkBetLimits(20000, limit);
    EXPECT_THROW(manager.checkBetLimits(499, limit), WrongAmountException);
    EXPECT_THROW(manager.checkBetLimits(20001, limit), WrongAmountException);
    EXPECT_EQ(listener.notices,
              (std::vector<std::string>{"Your bet is less than the minimum allowed.\nPlease increase your bet.",
                                        "Sorry, you've exceeded the maximum bet."}));
    EXPECT_THROW(manager.checkBetLimits(600, Bet(3)), CasinoException);
}

TEST_F(CasinoManagerTest, StackedDeckAppliesOnce)
{
    manager.stackDeck({7, 8, 9});
    std::vector<std::uint8_t> shoe{1, 2, 3, 4};
    manager.applyStackedDeck(shoe);
    // The stacked cards replace the front of the shoe and the rest stays. They are then used up,
    // so the next shoe is left as it is.
    EXPECT_EQ(shoe, (std::vector<std::uint8_t>{7, 8, 9, 4}));
    std::vector<std::uint8_t> next{1, 2};
    manager.applyStackedDeck(next);
    EXPECT_EQ(next, (std::vector<std::uint8_t>{1, 2}));

    // With more stacked cards than the shoe holds, only as many as fit are used, and the shoe
    // keeps its size.
    manager.stackDeck({5, 5, 5});
    manager.applyStackedDeck(next);
    EXPECT_EQ(next, (std::vector<std::uint8_t>{5, 5}));
}

TEST_F(CasinoManagerTest, JackpotRunsUntilStopped)
{
    EXPECT_EQ(manager.jackpotAmount(), 0);
    // Without a running jackpot the addition is dropped, not saved for the next start.
    manager.addToJackpot(100);
    EXPECT_EQ(manager.jackpotAmount(), 0);
    manager.startJackpot(10000);
    manager.addToJackpot(-1000);
    // The jackpot grows by itself while it runs, so only the lower bound 10000 - 1000 is certain.
    EXPECT_GE(manager.jackpotAmount(), 9000);
    manager.stopJackpot();
    EXPECT_EQ(manager.jackpotAmount(), 0);
}

// The room guard as a game calls it.
class GuardedTable : public AbstractCasinoManager {
public:
    using AbstractCasinoManager::AbstractCasinoManager;
    using AbstractCasinoManager::requireRoomFor;
};

constexpr std::int32_t LARGEST = std::numeric_limits<std::int32_t>::max();

// The return and the stake have 64 bits so that a case can ask for more than the largest balance.
struct RoomCase {
    const char* name;
    std::int32_t balance;
    std::int64_t largestReturn;
    std::int64_t stake;
    bool refused;
};

// Names the case in the test's name and in failures.
void PrintTo(const RoomCase& room, std::ostream* out) { *out << room.name; }

class RoomGuard : public CasinoManagerTest, public testing::WithParamInterface<RoomCase> {
protected:
    GuardedTable table{listener, account, 1};
};

TEST_P(RoomGuard, RefusesAReturnPastTheLargestBalanceAndChangesNothing)
{
    const RoomCase& room = GetParam();
    setBalance(room.balance);
    if (room.refused)
        EXPECT_THROW(table.requireRoomFor(room.largestReturn, "no room", room.stake), WrongAmountException);
    else
        EXPECT_NO_THROW(table.requireRoomFor(room.largestReturn, "no room", room.stake));
    // These checks hold for both outcomes: the guard only calculates. Even where a top-up counts,
    // none is made or reported.
    EXPECT_EQ(total(), room.balance);
    EXPECT_TRUE(listener.balances.empty());
    EXPECT_TRUE(listener.notices.empty());
}

// The guard compares the return with the room left once the stake is paid. A stake of 500 from
// LARGEST - 1000 leaves room for 1500. A balance of 100 cannot pay a stake of 1000, so the top-up
// counts first: 100 + 500000 - 1000 = 499100, and the return may be LARGEST - 499100 but not one
// cent more.
INSTANTIATE_TEST_SUITE_P(
    Returns, RoomGuard,
    testing::Values(RoomCase{"AReturnThatJustFits", LARGEST - 1000, 1000, 0, false},
                    RoomCase{"OneCentTooMuch", LARGEST - 1000, 1001, 0, true},
                    RoomCase{"TheStakeTakenFirstMakesRoom", LARGEST - 1000, 1500, 500, false},
                    RoomCase{"ReturnsPastTheStakesRoom", LARGEST - 1000, 1501, 500, true},
                    RoomCase{"TheTopUpForTheStakeCounts", 100, LARGEST - 100 - 500000 + 1000, 1000, false},
                    RoomCase{"OneCentPastTheTopUp", 100, LARGEST - 100 - 500000 + 1001, 1000, true},
                    RoomCase{"AReturnPastAnyBalance", 0, std::int64_t{LARGEST} + 1, 0, true}),
    [](const testing::TestParamInfo<RoomCase>& info) { return info.param.name; });

TEST_F(CasinoManagerTest, TheRoomGuardRefusesWithTheGamesText)
{
    GuardedTable table{listener, account, 1};
    setBalance(LARGEST);
    // The exception is caught by hand because its text matters here: the default wording first,
    // then the one passed by the caller.
    try {
        table.requireRoomFor(1);
        FAIL() << "no refusal";
    } catch (const WrongAmountException& refused) {
        EXPECT_STREQ(refused.what(), "The balance could not hold the largest return of this bet");
    }
    try {
        table.requireRoomFor(1, "The table cannot pay these bets");
        FAIL() << "no refusal";
    } catch (const WrongAmountException& refused) {
        EXPECT_STREQ(refused.what(), "The table cannot pay these bets");
    }
}

TEST(CasinoAccount, RoundNumbersCountUp)
{
    CasinoAccount account;
    EXPECT_EQ(account.roundNumber(), 0);
    EXPECT_EQ(account.nextRound(), 1);
    EXPECT_EQ(account.nextRound(), 2);
}

}  // namespace
}  // namespace kelvary
