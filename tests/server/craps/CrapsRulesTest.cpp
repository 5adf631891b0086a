// The craps table's rules beyond single payouts, through Kelvary's pipes: odds, what may be
// placed when, limits, changes, what goes back to the player when a round or the game ends,
// the round flow and the set-dice hook.
#include "CrapsTestTable.h"
#include "MessageTypes.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 305;
// The closing bar belongs to the expected text, because expectRefused compares whole notice
// strings.
const std::string NOT_ALLOWED = "This bet not allowed for the next roll.|";
const std::string NO_CHANGE = "This bet can't be changed :|";

// The values go out unchanged as the type field of place and change requests. ODDS is used here
// only for changes, since CrapsTestTable::odds fills in type 4 itself and names the line bet by
// id.
enum Type : std::int16_t {
    PASS = 0, DONT_PASS = 1, COME = 2, DONT_COME = 3, ODDS = 4, PLACE_WIN = 5, PLACE_LOSE = 6, BUY = 7, LAY = 8,
    BIG = 9, HARD = 10, FIELD = 11, ONE_ROLL = 12, ANY_SEVEN = 13, ANY_CRAPS = 14, HORN = 15, CRAPS_ELEVEN = 16,
};

// Gives each test its own seeded casino with the game started and a round open on the come-out.
// The table keeps a reference to the casino, so casino_ must stay declared before table_.
class CrapsRules : public testing::Test {
protected:
    CrapsRules() : casino_(SEED), table_(casino_) {}
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so the tests can count on an
        // open round.
        ASSERT_FALSE(table_.start().refused());
        const CrapsOutcome round = table_.round();
        ASSERT_FALSE(round.refused());
        opened_ = round.value;
    }

    std::int32_t place(std::int16_t type, std::int16_t number, std::int32_t amount)
    {
        const CrapsOutcome placed = table_.place(type, number, amount);
        // EXPECT and not ASSERT, because the ASSERT macros only work in functions that return
        // void. After a refusal the returned id is 0.
        EXPECT_TRUE(placed.answered()) << "type " << type << " number " << number;
        return placed.value;
    }
    // A request the table refuses: a NAK, the notice it shows (none when empty) and no money moved.
    void expectRefused(const CrapsOutcome& outcome, const std::string& notice)
    {
        EXPECT_TRUE(outcome.refused());
        // The table reports a moved stake with a balance message, so an empty list shows that the
        // request cost nothing.
        EXPECT_TRUE(outcome.balances.empty());
        if (notice.empty()) {
            EXPECT_TRUE(outcome.notices.empty());
        } else {
            EXPECT_EQ(outcome.notices, std::vector<std::string>{notice});
        }
    }

    PipeCasino casino_;
    CrapsTestTable table_;
    std::int32_t opened_ = 0;  // the number of the round SetUp opened
};

TEST_F(CrapsRules, OddsAddUpToThreeTimesTheBetAndPayTogether)
{
    const std::int32_t pass = place(PASS, 0, 1000);
    expectRefused(table_.odds(pass, 500), NOT_ALLOWED);  // no point yet
    ASSERT_EQ(table_.rollDice(2, 4).point, 6);
    const std::int32_t before = table_.balance();
    // The cap is 3 * 1000 = 3000 for the whole odds stake, so 3100 fails at once, while 1000 and
    // then 2000 fill it exactly and not even 1 more fits.
    expectRefused(table_.odds(pass, 3100), NOT_ALLOWED);
    expectRefused(table_.odds(pass, -100), "");
    EXPECT_EQ(table_.odds(pass, 1000).value, pass);
    EXPECT_EQ(table_.odds(pass, 2000).value, pass);
    expectRefused(table_.odds(pass, 1), NOT_ALLOWED);
    EXPECT_EQ(table_.balance(), before - 3000);
    // Both odds stakes ride and are paid at 6 to 5.
    EXPECT_EQ(table_.rollDice(3, 3).find(pass)->returned, 2000 + 3000 + 3600);
}

TEST_F(CrapsRules, OddsRideOnlyOnLineBetsWithTheirPoint)
{
    // The point has to come first: place and come bets are refused on the come-out, and these
    // refusals must be about the odds alone.
    ASSERT_EQ(table_.rollDice(2, 4).point, 6);
    const std::int32_t place6 = place(PLACE_WIN, 6, 600);
    const std::int32_t field = place(FIELD, 0, 100);
    const std::int32_t come = place(COME, 0, 1000);
    const std::int32_t before = table_.balance();
    expectRefused(table_.odds(place6, 600), NOT_ALLOWED);
    expectRefused(table_.odds(field, 100), NOT_ALLOWED);
    expectRefused(table_.odds(come, 1000), NOT_ALLOWED);  // the come bet has no number yet
    expectRefused(table_.odds(999, 1000), NOT_ALLOWED);
    EXPECT_EQ(table_.balance(), before);
}

TEST_F(CrapsRules, NumbersAreCheckedPerType)
{
    // With a point on, place, buy and lay bets are open, so the refusals below can only come from
    // the number and not from the timing.
    ASSERT_EQ(table_.rollDice(1, 3).point, 4);
    const std::int32_t before = table_.balance();
    struct Wrong {
        std::int16_t type;
        std::int16_t number;
    };
    // The hard ways exist only for the even totals 4, 6, 8 and 10. A 12 can only be rolled as a
    // pair, so it has no easy way to lose to.
    for (const Wrong wrong : {Wrong{PLACE_WIN, 7}, Wrong{PLACE_LOSE, 3}, Wrong{BUY, 11}, Wrong{LAY, 2}, Wrong{BIG, 5},
                              Wrong{HARD, 5}, Wrong{HARD, 12}, Wrong{ONE_ROLL, 7}, Wrong{ONE_ROLL, 4}}) {
        SCOPED_TRACE("type " + std::to_string(wrong.type) + " number " + std::to_string(wrong.number));
        expectRefused(table_.place(wrong.type, wrong.number, 500), NOT_ALLOWED);
    }
    // Built by hand because CrapsTestTable::bet always writes the full id, type, number and
    // amount. This request stops after the number, and a malformed request is refused without a
    // notice.
    mms::MMSOutgoingMessage truncated(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    truncated.writeInt(CrapsTestTable::PLACE).endPart().writeInt(0).writeShort(FIELD).writeShort(0);
    expectRefused(table_.exchange(truncated), "");
    // 17 and -1 lie just outside the known types, 0 to 16.
    expectRefused(table_.place(17, 0, 500), "Wrong Bet Type |");
    expectRefused(table_.place(-1, 0, 500), "Wrong Bet Type |");
    EXPECT_EQ(table_.balance(), before);
}

TEST_F(CrapsRules, LineAndPlaceBetsWaitForTheirRoll)
{
    const std::int32_t before = table_.balance();
    // There is no point yet, so come bets and the bets on a number have nothing to run against.
    for (const std::int16_t type : {COME, DONT_COME})
        expectRefused(table_.place(type, 0, 1000), NOT_ALLOWED);
    for (const std::int16_t type : {PLACE_WIN, PLACE_LOSE, BUY, LAY})
        expectRefused(table_.place(type, 6, 600), NOT_ALLOWED);
    EXPECT_EQ(table_.balance(), before);
    // 4 + 4 = 8 sets a point, which closes the line bets. The one-roll bets below are accepted all
    // the same.
    ASSERT_TRUE(table_.rollDice(4, 4).answered());
    for (const std::int16_t type : {PASS, DONT_PASS})
        expectRefused(table_.place(type, 0, 1000), NOT_ALLOWED);
    // 400 splits evenly for the bets that are shared out, 100 on each horn number and 200 on each
    // half of craps and eleven.
    for (const std::int16_t type : {FIELD, ANY_SEVEN, ANY_CRAPS, HORN, CRAPS_ELEVEN})
        EXPECT_TRUE(table_.place(type, 0, 400).answered());
}

TEST_F(CrapsRules, StakesAreCheckedAgainstTheirLimits)
{
    const std::int32_t before = table_.balance();
    const std::string tooLittle = "Your bet is less than the minimum allowed.\nPlease increase your bet.";
    // 499 and 20001 each miss the line bet range of 500 to 20000 by one. A negative stake counts
    // as too little and gets that notice, unlike negative odds, which are refused silently.
    expectRefused(table_.place(PASS, 0, 499), tooLittle);
    expectRefused(table_.place(PASS, 0, 20001), "Sorry, you've exceeded the maximum bet.");
    expectRefused(table_.place(PASS, 0, -1000), tooLittle);
    expectRefused(table_.place(FIELD, 0, 99), tooLittle);
    EXPECT_EQ(table_.balance(), before);
    // Both limits are inclusive: the exact minimum of the field and the exact maximum of the pass
    // line are taken.
    EXPECT_TRUE(table_.place(FIELD, 0, 100).answered());
    EXPECT_TRUE(table_.place(PASS, 0, 20000).answered());
}

TEST_F(CrapsRules, BetsNeedAnOpenRound)
{
    // A second client on the same casino starts the game but asks for no round, so the refusal
    // comes from the missing round and carries no notice.
    CrapsTestTable fresh(casino_);
    ASSERT_FALSE(fresh.start().refused());
    const std::int32_t before = fresh.balance();
    expectRefused(fresh.place(FIELD, 0, 100), "");
    EXPECT_EQ(fresh.balance(), before);
}

TEST_F(CrapsRules, ChangesMoveOnlyTheDifference)
{
    ASSERT_EQ(table_.rollDice(2, 4).point, 6);
    place(BIG, 6, 500);  // keeps the round open after the roll below
    const std::int32_t place8 = place(PLACE_WIN, 8, 600);
    // Holds the expected balance from here on. Each check adjusts it by the difference between old
    // and new stake, such as 1200 - 600 = 600 more to pay, so the steps depend on their order.
    std::int32_t balance = table_.balance();
    EXPECT_TRUE(table_.change(place8, PLACE_WIN, 8, 1200).answered());
    EXPECT_EQ(table_.balance(), balance -= 600);
    EXPECT_TRUE(table_.change(place8, PLACE_WIN, 8, 300).answered());
    EXPECT_EQ(table_.balance(), balance += 900);
    expectRefused(table_.change(place8, PLACE_WIN, 8, -300), "");
    expectRefused(table_.change(place8, BIG, 8, 300), NO_CHANGE);  // a bet changes only as its own type
    // Taken down: the stake comes back and the bet is no longer on the table.
    EXPECT_TRUE(table_.change(place8, PLACE_WIN, 8, 0).answered());
    EXPECT_EQ(table_.balance(), balance += 300);
    // 5 + 3 = 8 would have paid the place bet, so its absence from the decided bets proves that it
    // is gone. The big 6 is not decided by an 8 and keeps riding.
    EXPECT_EQ(table_.rollDice(5, 3).find(place8), nullptr);
    expectRefused(table_.change(place8, PLACE_WIN, 8, 600), "Bet is not presented on the table ");
    EXPECT_EQ(table_.balance(), balance);
}

TEST_F(CrapsRules, OddsChangesStayWithinTheMultiple)
{
    const std::int32_t pass = place(PASS, 0, 1000);
    ASSERT_EQ(table_.rollDice(2, 4).point, 6);
    ASSERT_TRUE(table_.odds(pass, 1000).answered());
    std::int32_t balance = table_.balance();
    // The amount of a change is the new total and not an addition: going from 1000 to 3000 takes
    // 2000 more.
    EXPECT_TRUE(table_.change(pass, ODDS, 0, 3000).answered());
    EXPECT_EQ(table_.balance(), balance -= 2000);
    expectRefused(table_.change(pass, ODDS, 0, 3001), NO_CHANGE);
    // Zero takes down only the odds. The pass bet under them stays, and the 3-3 below returns just
    // its flat 2 * 1000.
    EXPECT_TRUE(table_.change(pass, ODDS, 0, 0).answered());
    EXPECT_EQ(table_.balance(), balance += 3000);
    EXPECT_EQ(table_.rollDice(3, 3).find(pass)->returned, 2000);
}

TEST_F(CrapsRules, LineBetChangesFollowTheTable)
{
    const std::int32_t pass = place(PASS, 0, 1000);
    const std::int32_t dontPass = place(DONT_PASS, 0, 1000);
    std::int32_t balance = table_.balance();
    EXPECT_TRUE(table_.change(pass, PASS, 0, 2000).answered());  // any amount on the come-out
    EXPECT_EQ(table_.balance(), balance -= 1000);
    ASSERT_EQ(table_.rollDice(5, 5).point, 10);
    expectRefused(table_.change(pass, PASS, 0, 3000), NO_CHANGE);  // after it only less
    // Once the point is on, the don't pass bet refuses even a smaller stake, while the pass bet
    // may still shrink.
    expectRefused(table_.change(dontPass, DONT_PASS, 0, 500), NO_CHANGE);
    EXPECT_TRUE(table_.change(pass, PASS, 0, 1500).answered());
    EXPECT_EQ(table_.balance(), balance += 500);
    const std::int32_t come = place(COME, 0, 1000);
    expectRefused(table_.change(come, COME, 0, 500), NO_CHANGE);
    // The balance is down only by the 1000 that placed the come bet; the three refused changes
    // moved nothing.
    EXPECT_EQ(table_.balance(), balance - 1000);
}

TEST_F(CrapsRules, EndingTheRoundReturnsWhatCanBeTakenDown)
{
    const std::int32_t pass = place(PASS, 0, 1000);
    const std::int32_t dontPass = place(DONT_PASS, 0, 1000);
    // The bets are laid around two rolls so that each is in a known state at the end. The line
    // bets need this point before they can carry odds.
    ASSERT_EQ(table_.rollDice(2, 4).point, 6);
    ASSERT_TRUE(table_.odds(pass, 1000).answered());
    ASSERT_TRUE(table_.odds(dontPass, 1200).answered());
    const std::int32_t come = place(COME, 0, 1000);
    // 1 + 4 = 5 is neither the point 6 nor a 7, so both line bets survive. The bets placed after
    // this roll never see another one and are still undecided when the round ends.
    ASSERT_TRUE(table_.rollDice(1, 4).answered());  // the come bet moves to 5
    ASSERT_TRUE(table_.odds(come, 500).answered());
    place(PLACE_WIN, 8, 600);
    place(HARD, 4, 100);
    place(FIELD, 0, 100);
    place(DONT_COME, 0, 1000);
    const std::int32_t before = table_.balance();
    const CrapsOutcome ended = table_.endRound();
    EXPECT_FALSE(ended.refused());
    // Pass and come with their point are contract bets: their flat stakes stay with the table;
    // their odds and everything else come back.
    const std::int32_t returned = 1000 + 500 + (1000 + 1200) + 600 + 100 + 100 + 1000;
    // The sum is 5500: odds of 1000 and 500, the don't pass bet with its odds for 2200, and 600,
    // 100, 100 and 1000 for the rest.
    EXPECT_EQ(table_.balance(), before + returned);
    // A 6 would decide a pass bet still waiting on its point, so an empty list shows that the
    // contract bets are gone too, although their stakes were not paid back.
    const CrapsOutcome next = table_.rollDice(3, 3);
    EXPECT_TRUE(next.decided.empty()) << "the layout is empty after the round";
}

TEST_F(CrapsRules, LeavingTheGameReturnsTheBetsToo)
{
    for (const std::int32_t code : {307, 399}) {
        // The game is started anew on each pass, because the code sent at the end of the pass
        // before has closed it.
        ASSERT_FALSE(table_.start().refused());
        ASSERT_FALSE(table_.round().refused());
        place(FIELD, 0, 100);
        place(BIG, 6, 500);
        const std::int32_t before = table_.balance();
        const CrapsOutcome ended = table_.endGame(code);
        EXPECT_EQ(ended.replyCodes, std::vector<std::int32_t>{code});
        EXPECT_FALSE(ended.refused());
        EXPECT_EQ(table_.balance(), before + 600);
    }
    // A game left by starting another one gives its bets back as well.
    ASSERT_FALSE(table_.start().refused());
    ASSERT_FALSE(table_.round().refused());
    place(HARD, 8, 100);
    const std::int32_t before = table_.balance();
    // Sent as a raw message because CrapsTestTable has no call for other games. Only the balance
    // is checked afterwards, not the answer.
    mms::MMSOutgoingMessage baccarat(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    baccarat.writeInt(1100).endPart().writeShort(1).writeShort(0).writeShort(0).writeShort(0).writeShort(1);
    table_.exchange(baccarat);
    EXPECT_EQ(table_.balance(), before + 100);
}

TEST_F(CrapsRules, RoundsOpenOnlyOnAnEmptyTable)
{
    // SetUp has already opened a round, so this second request comes too early.
    EXPECT_TRUE(table_.round().refused()) << "a round needs the end of the previous one";
    place(FIELD, 0, 100);
    ASSERT_FALSE(table_.endRound().refused());
    // No roll has emptied the table yet: the answer repeats the open round's number.
    const CrapsOutcome unchanged = table_.round();
    EXPECT_FALSE(unchanged.refused());
    EXPECT_EQ(unchanged.value, opened_);
    // A roll with no bet still moves the point and answers with the dice alone.
    const CrapsOutcome empty = table_.rollDice(2, 2);
    EXPECT_EQ(empty.point, 4);
    EXPECT_TRUE(empty.decided.empty());
    EXPECT_EQ(empty.totalPaid, 0);
    // 3 + 4 = 7 takes the point 4 off again. After these rolls, ending the round lets the next
    // request open a new one, numbered one higher.
    EXPECT_EQ(table_.rollDice(3, 4).point, 0);
    ASSERT_FALSE(table_.endRound().refused());
    const CrapsOutcome next = table_.round();
    EXPECT_FALSE(next.refused());
    EXPECT_EQ(next.value, opened_ + 1);
}

TEST_F(CrapsRules, SetDiceTakesOnlyFaces)
{
    // 256 + 2 would look like a valid 2 if only its low byte were checked, so this pair makes sure
    // the whole short is tested.
    for (const auto& [first, second] : {std::pair<std::int16_t, std::int16_t>{0, 3}, {7, 1}, {3, -1}, {2, 256 + 2}}) {
        // A refused pair is answered with a NAK, whereas an accepted one gets no answer, which
        // rollDice relies on.
        const CrapsOutcome refused = table_.setDice(first, second);
        EXPECT_EQ(refused.replyCodes, std::vector<std::int32_t>{CrapsTestTable::SET_DICE});
        EXPECT_TRUE(refused.refused());
    }
    const CrapsOutcome seven = table_.rollDice(3, 4);
    EXPECT_EQ(seven.die1 + seven.die2, 7);
    // The total alone would also fit a 4-3, so this checks that the dice keep their order.
    EXPECT_EQ(seven.die1, 3);
}

TEST_F(CrapsRules, RefusesBetsWhoseWinsCouldNotBeBooked)
{
    // Lifts the balance far enough that a large stake can be paid and its possible win comes near
    // what can be booked.
    mms::MMSOutgoingMessage deposit(mms::VEXO_Bank, mms::STATUS_REQUEST);
    deposit.writeInt(mms::BANK_DEPOSIT).writeInt(500000000).writeInt(0).writeInt(0).writeInt(0);
    table_.exchange(deposit);
    const std::int32_t twelve = place(ONE_ROLL, 12, 100);
    const std::int32_t before = table_.balance();
    // A change has no limit, but 31 times the stake on top of the balance must fit.
    expectRefused(table_.change(twelve, ONE_ROLL, 12, 40000000), "");
    EXPECT_EQ(table_.balance(), before);
    // A 12 returns 31 times the stake. For 30000000 that is 930000000, which is accepted and paid
    // below; the refused 40000000 would have needed 1240000000.
    EXPECT_TRUE(table_.change(twelve, ONE_ROLL, 12, 30000000).answered());
    EXPECT_EQ(table_.rollDice(6, 6).find(twelve)->returned, 930000000);
}

TEST_F(CrapsRules, AnswersItsLimitsOnlyForVariationZero)
{
    // Asks the link directly, because CrapsTestTable::exchange keeps only game replies, notices
    // and balances and would drop a limits reply.
    const auto askLimits = [this](std::int16_t variation) {
        mms::MMSOutgoingMessage request(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
        request.writeInt(0).writeInt(0).writeShort(12).writeShort(variation).writeShort(0).writeShort(0);
        return casino_.exchange(request);
    };
    const auto answered = askLimits(0);
    ASSERT_EQ(answered.size(), 1u);
    ASSERT_EQ(answered.front().getPartCount(), 3);
    // Each row is a maximum and a minimum, in part order. They match the limits tested above: 500
    // to 20000 on the line, 100 at least on the field, and odds of up to 3 times the bet.
    const std::int32_t expected[3][2] = {{20000, 500}, {20000, 100}, {3, 0}};
    for (std::int32_t part = 0; part < 3; ++part) {
        // Wraps the single part in a message of its own, so that reading starts at its first
        // field.
        mms::MMSIncomingMessage entry(mms::VEXO_BetLimits, 1, {answered.front().getPart(part)});
        EXPECT_EQ(entry.readInt(), expected[part][0]);
        EXPECT_EQ(entry.readInt(), expected[part][1]);
        EXPECT_EQ(entry.readShort(), 12);
        EXPECT_EQ(entry.readShort(), 0);
        EXPECT_EQ(entry.readShort(), part);
    }
    // Another variation gets no reply at all, not even a NAK.
    EXPECT_TRUE(askLimits(1).empty());
}

}  // namespace
}  // namespace kelvary_testing
