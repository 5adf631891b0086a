// The roulette table's round against scripted server replies: the chip rules, the spin and its
// result, continuing, the last bet, the refusals, bet restore and the saved-state checks.
#include "LayoutTestSupport.h"
#include "RouletteGame.h"
#include "RouletteMaxBetRule.h"

#include <gtest/gtest.h>

namespace {

using tabrina::LayoutClick;
using tabrina::LayoutPhase;
using namespace table_test;

constexpr std::int32_t kStart = 500;
constexpr std::int32_t kRound = 501;
constexpr std::int32_t kEndRound = 502;
constexpr std::int32_t kRestore = 503;
constexpr std::int32_t kRed = 49;
constexpr std::int32_t kSplit = 51;

class RouletteRoundTest : public testing::Test {
protected:
    // The round is built from the services, view, game and maximum rule, so it must stay the last
    // member, declared after all of them.
    RouletteRoundTest() : round_(services_, view_, game_, maxBet_, texts(), settings()) {}

    static tabrina::LayoutTexts texts()
    {
        tabrina::LayoutTexts texts;
        texts.placeYourBets = "Place your bets";
        texts.playerWins = "Player Wins ";
        texts.roundFormat = "Round #%u";
        return texts;
    }
    // Version and revision come back in the bytes of the start message, and two try-outs make the
    // third empty spin the refused one.
    static tabrina::LayoutSettings settings()
    {
        tabrina::LayoutSettings settings;
        settings.version = 3;
        settings.revision = 7;
        settings.maxTryOuts = 2;
        return settings;
    }

    // Started, acknowledged and given limits: betting with a chip of `chip` cents.
    void openTable(std::int32_t maximum = 20000, std::int32_t minimum = 500, std::int32_t chip = 100)
    {
        // Set before the limits arrive, because their reply is what makes the round take its first
        // chip from the view.
        view_.defaultChip = chip;
        round_.start(tabrina::LayoutStart::NewGame);
        round_.handleMessage(gameMessage(kStart));
        round_.handleMessage(limits(maximum, minimum));
        // Drops the codes and messages of the opening, so a test that reads the first entry sees
        // its own.
        services_.takeCodes();
        services_.messages.clear();
    }
    // Places one chip per call, so each chip passes the limit and money checks by itself.
    void place(std::int32_t spot, std::int32_t times = 1, LayoutClick click = LayoutClick::Add)
    {
        for (std::int32_t i = 0; i < times; ++i)
            round_.placeChip(spot, click);
    }
    // The 501 reply: number, total paid, round id, then (spot, return) parts.
    void reply(std::int32_t number, const std::vector<std::vector<std::int32_t>>& returns, std::int32_t paid = 0)
    {
        // The first row describes the spin and the rows after it the bets. The fixed 4242 is the
        // id that shows up later in the round number and its message.
        std::vector<std::vector<std::int32_t>> rows{{number, paid, 4242}};
        rows.insert(rows.end(), returns.begin(), returns.end());
        round_.handleMessage(gameMessage(kRound, rows));
    }

    LayoutServices services_;
    RecordingLayoutView view_;
    roulette::RouletteGame game_;
    // The list of pop-ups is declared after the rule, which is fine because the lambda touches it
    // only when it is called, not while the fixture is being built.
    tabrina::RouletteMaxBetRule maxBet_{[this](std::string_view text) { popUps_.emplace_back(text); }};
    std::vector<std::string> popUps_;
    tabrina::LayoutRound round_;
};

TEST_F(RouletteRoundTest, StartsWithItsVersionAsksTheLimitsOnceAndOpensBettingWithTheMinimumChip)
{
    view_.defaultChip = 500;
    round_.start(tabrina::LayoutStart::NewGame);
    ASSERT_EQ(services_.sent.size(), 1U);
    const SentMessage& start = services_.sent[0];
    EXPECT_EQ(start.code(), kStart);
    ASSERT_EQ(start.parts.size(), 2U);
    // The first four bytes are version 3 and revision 7 from the settings, each two bytes wide
    // with the high byte first.
    EXPECT_EQ(start.parts[1], (mms::Bytes{0, 3, 0, 7, 0, 0, 0, 0, 0, 1, 0, 0}));

    round_.handleMessage(gameMessage(kStart));
    // Acknowledged a second time: two messages in all means that the limits were asked for once.
    round_.handleMessage(gameMessage(kStart));
    ASSERT_EQ(services_.sent.size(), 2U);
    EXPECT_EQ(services_.sent[1].type, mms::VEXO_BetLimits);
    EXPECT_EQ(services_.sent[1].parts[0], (mms::Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0}));

    round_.handleMessage(limits(20000, 500));
    EXPECT_EQ(round_.limits().maximum, 20000);
    EXPECT_EQ(round_.limits().minimum, 500);
    // The limit minimum is handed to the view, whose default chip then becomes the round's chip.
    // Amounts are in cents, so 500 and 20000 read as $5 and $200.
    EXPECT_EQ(view_.askedMinimum, 500);
    EXPECT_EQ(round_.chip(), 500);
    EXPECT_EQ(round_.phase(), LayoutPhase::Betting);
    EXPECT_TRUE(view_.betting);
    EXPECT_EQ(services_.messages, (std::vector<std::string>{"Place your bets", "Min $5  Max $200"}));
    round_.handleMessage(limits(90000, 100));  // a second limit reply is ignored
    EXPECT_EQ(round_.limits().maximum, 20000);
}

TEST_F(RouletteRoundTest, ChipsFollowTheMinimumTheMaximumAndWhatThePlayerCanAfford)
{
    openTable(20000, 500, 100);
    place(17, 3);
    EXPECT_EQ(view_.stakes[17], 300);
    EXPECT_FALSE(view_.action);  // 300 is below the 500 minimum
    services_.messages.clear();
    round_.act();  // below the minimum: the player is shown the limits
    EXPECT_EQ(services_.messages, (std::vector<std::string>{"Min $5  Max $200"}));
    EXPECT_EQ(round_.phase(), LayoutPhase::Betting);
    // The minimum applies to the whole table and not to a spot: 300 on 17 and 200 on red reach
    // exactly 500, which is enough. Taking one chip off leaves 400 and closes the action again.
    place(kRed, 2);
    EXPECT_TRUE(view_.action);
    EXPECT_EQ(services_.totals.back(), 500);
    place(kRed, 1, LayoutClick::Remove);
    EXPECT_FALSE(view_.action);

    round_.chooseChip(500);
    place(17, 1, LayoutClick::Remove);  // 300 on the spot: a 500 chip cannot come off it
    EXPECT_EQ(round_.bets().stake(17), 300);

    services_.money = false;  // the HUD refuses: everything is as it was
    place(kSplit);
    EXPECT_EQ(round_.bets().stake(kSplit), 0);
    // The 300 on 17 and the 100 left on red.
    EXPECT_EQ(round_.bets().total(), 400);
    // Uses count because indexing the map would create the very entry that must be absent.
    EXPECT_EQ(view_.stakes.count(kSplit), 0U);
}

TEST_F(RouletteRoundTest, ChipsOverTheMaximumAreRefusedAndEveryThirdRefusalShowsTheBox)
{
    openTable(20000, 500, 100);
    round_.chooseChip(100);
    // 199 chips of 100 make 19900, so a 500 chip would bring the table to 20400, over the maximum
    // of 20000.
    place(1, 199);
    round_.chooseChip(500);
    for (int refusal = 1; refusal <= 6; ++refusal) {
        place(2);
        // Integer division gives 0, 0, 1, 1, 1, 2 for refusals 1 to 6, so a box appears at the
        // third and the sixth.
        EXPECT_EQ(popUps_.size(), static_cast<std::size_t>(refusal / 3)) << "refusal " << refusal;
    }
    EXPECT_EQ(round_.bets().total(), 19900);
    EXPECT_EQ(popUps_.front(), "Sorry, you've reached the maximum bet.");
}

TEST_F(RouletteRoundTest, AnEmptyTableSpinsOnlyTheAllowedTryOuts)
{
    openTable();
    for (int click = 0; click < 3; ++click) {
        round_.act();
        // The third click leaves the phase at Betting, so there is no spin to answer and only two
        // pairs of codes are sent.
        if (round_.phase() == LayoutPhase::ActionSent) {
            reply(5, {});
            round_.resultShown();
            round_.continueAfterResult();
        }
    }
    EXPECT_EQ(services_.takeCodes(), (std::vector<std::int32_t>{kRound, kEndRound, kRound, kEndRound}));
    for (const SentMessage& sent : services_.sent) {
        if (sent.code() == kRound) {
            EXPECT_EQ(sent.parts.size(), 1U);
        }
    }
    // The refused click is counted as well, hence 3 with only 2 allowed.
    EXPECT_EQ(round_.tryOuts(), 3);
    EXPECT_EQ(services_.messages.back(), "Place your bets");  // the refused click says why
    place(3);  // a chip on the table starts the count again
    // Placing the chip reset the count; taking it off again does not bring the old count back.
    place(3, 1, LayoutClick::Remove);
    EXPECT_EQ(round_.tryOuts(), 0);
}

TEST_F(RouletteRoundTest, ASpinSendsTheBetsAndItsResultShowsTheWinOfTheWinningBets)
{
    openTable(20000, 10, 10);
    place(17);
    round_.chooseChip(100);
    place(kRed, 5);
    round_.act();
    EXPECT_FALSE(view_.betting);
    ASSERT_EQ(services_.sent.back().code(), kRound);
    // Part 0 holds the code, and each bet follows as a part of its own with the spot and the stake
    // in cents.
    EXPECT_EQ(services_.sent.back().ints(1), (std::vector<std::int32_t>{17, 10}));
    EXPECT_EQ(services_.sent.back().ints(2), (std::vector<std::int32_t>{kRed, 500}));

    round_.act();  // nothing while the spin is out
    reply(17, {{17, 360}, {kRed, 0}}, 360);
    reply(3, {{17, 0}});  // a second reply for the same spin is ignored
    EXPECT_EQ(view_.outcome, (std::vector<std::int32_t>{17}));
    // 360 came back on a stake of 10, so the win is 350. The 500 lost on red is not taken off,
    // since only winning bets count.
    EXPECT_EQ(round_.win(), 350);
    EXPECT_EQ(services_.round, 4242U);
    EXPECT_EQ(services_.cashier.back(), false);
    EXPECT_FALSE(view_.action);
    round_.continueAfterResult();  // not before the wheel has stopped
    EXPECT_EQ(round_.phase(), LayoutPhase::Showing);

    // Stands for the end of the wheel's run: the win, the celebration and the continue button wait
    // for this call, while the reply alone already sets the outcome.
    round_.resultShown();
    EXPECT_EQ(view_.win, 350);
    EXPECT_TRUE(view_.celebrate);
    EXPECT_TRUE(view_.continueShown);
    EXPECT_EQ(services_.messages.back(), "Player Wins $3.50");
}

TEST_F(RouletteRoundTest, ContinuingClearsTheTableEndsTheRoundAndOffersTheLastBet)
{
    openTable();
    place(17, 5);
    place(kSplit, 5);
    round_.act();
    reply(18, {{17, 0}, {kSplit, 0}});
    round_.resultShown();
    EXPECT_FALSE(view_.celebrate);
    // Empties the record of the spin, so that the next look shows only what continuing sends.
    services_.takeCodes();
    round_.continueAfterResult();
    EXPECT_EQ(services_.takeCodes(), (std::vector<std::int32_t>{kEndRound}));
    EXPECT_TRUE(view_.slid);
    EXPECT_TRUE(view_.winningSpots.empty());
    EXPECT_EQ(round_.bets().total(), 0);
    EXPECT_EQ(services_.totals.back(), 0);
    // The opening's messages were cleared, so the first entry is the first one shown since betting
    // opened.
    EXPECT_EQ(services_.messages.front(), "Round #4242");
    EXPECT_EQ(services_.cashier.back(), true);
    EXPECT_TRUE(view_.betting);
    EXPECT_TRUE(view_.lastBet);

    // The last bet goes back as a whole or not at all. A refusal by the HUD leaves the table empty
    // but keeps the bet, so the second call can still place 500 + 500 = 1000.
    services_.money = false;
    round_.repeatLastBet();
    EXPECT_EQ(round_.bets().total(), 0);
    services_.money = true;
    round_.repeatLastBet();
    EXPECT_EQ(round_.bets().stake(17), 500);
    EXPECT_EQ(round_.bets().stake(kSplit), 500);
    EXPECT_EQ(view_.stakes[kSplit], 500);
    EXPECT_EQ(services_.totals.back(), 1000);
    EXPECT_TRUE(view_.action);
    // Once its chips are down, the last bet is no longer offered.
    EXPECT_FALSE(view_.lastBet);
}

TEST_F(RouletteRoundTest, RefusalsEndTheRefusedRoundAndReopenBetting)
{
    openTable();
    place(17, 5);
    round_.act();
    // The refusal names the spin's code. The round still sends the end of the round before it
    // opens betting again.
    round_.handleMessage(gameMessage(kRound, {}, mms::STATUS_NAK));
    EXPECT_EQ(services_.takeCodes(), (std::vector<std::int32_t>{kRound, kEndRound}));
    EXPECT_EQ(round_.phase(), LayoutPhase::Betting);
    EXPECT_EQ(round_.bets().stake(17), 500);  // the chips stay for another try
    EXPECT_EQ(services_.errors.size(), 1U);

    round_.act();
    // With no parts there is no code to tell which request was refused; the round takes it for the
    // spin and recovers in the same way.
    round_.handleMessage(mms::MMSIncomingMessage(mms::VEXO_GameSpecific, mms::STATUS_NAK, {}));
    EXPECT_EQ(services_.takeCodes(), (std::vector<std::int32_t>{kRound, kEndRound}));
    EXPECT_EQ(services_.errors.back(), "Empty NAK'd StartRound - can only assume not enough vchips.");
    EXPECT_EQ(services_.cashier.back(), true);
    EXPECT_TRUE(view_.betting);
}

// Unlike a refused spin, a refused start has no betting to go back to, so the table is unloaded
// and the round is left for good.
TEST_F(RouletteRoundTest, ARefusedStartUnloadsTheTable)
{
    round_.start(tabrina::LayoutStart::NewGame);
    round_.handleMessage(gameMessage(kStart, {}, mms::STATUS_NAK));
    EXPECT_TRUE(services_.unloaded);
    EXPECT_EQ(round_.phase(), LayoutPhase::Left);
}

TEST_F(RouletteRoundTest, ARestoredRoundPutsItsBetsBackAndASavedStateIsChecked)
{
    round_.start(tabrina::LayoutStart::SavedGame);
    EXPECT_EQ(services_.sent.back().type, mms::VEXO_FinishSavedGame);
    // The restore reply holds only spot and stake pairs, without the leading row of a spin's
    // reply. The HUD is told their sum, 1000 + 500.
    round_.handleMessage(gameMessage(kRestore, {{17, 1000}, {kRed, 500}}));
    EXPECT_EQ(view_.stakes[17], 1000);
    EXPECT_EQ(view_.stakes[kRed], 500);
    EXPECT_EQ(services_.totals.back(), 1500);

    mms::MMSOutgoingMessage start(mms::VEXO_SaveStateSTART, mms::STATUS_ACK);
    start.writeInt(0).endPart().writeInt(15).endPart().writeInt(0);
    // One message with two problems gives two reports, in this order; the first does not stop the
    // second check.
    round_.handleMessage(incoming(start));
    ASSERT_EQ(services_.errors.size(), 2U);
    EXPECT_NE(services_.errors[0].find("unexpected GameType"), std::string::npos);
    EXPECT_NE(services_.errors[1].find("Received a zero"), std::string::npos);
    mms::MMSOutgoingMessage end(mms::VEXO_SaveStateEND, mms::STATUS_ACK);
    end.writeInt(0).endPart().writeInt(0).endPart().writeInt(6).endPart().writeInt(77);
    // The closing message is compared with what the opening one left behind: 0 was kept from the
    // start, so 77 is reported as a change.
    round_.handleMessage(incoming(end));
    ASSERT_EQ(services_.errors.size(), 3U);
    EXPECT_NE(services_.errors[2].find("at start was 0, now assigned as 77"), std::string::npos);
}

// The three replies carry no result row at all, the number 39 above the highest pocket 38, and the
// number 0 below the lowest pocket 1. Each must give one error and end the round, not leave it
// waiting for a result.
TEST_F(RouletteRoundTest, AResultThatIsCutShortOrNamesNoPocketIsReportedAndTheRoundEnds)
{
    for (const std::vector<std::vector<std::int32_t>>& rows :
         {std::vector<std::vector<std::int32_t>>{}, {{39, 0, 1}}, {{0, 0, 1}}}) {
        // Starts the same round again in each pass. The errors are not cleared here, so they add
        // up to three at the end.
        openTable();
        place(17, 5);
        round_.act();
        // Sent without the reply helper, which would put a complete first row in front.
        round_.handleMessage(gameMessage(kRound, rows));
        EXPECT_EQ(round_.phase(), LayoutPhase::Betting);
        EXPECT_EQ(services_.takeCodes().back(), kEndRound);
    }
    EXPECT_EQ(services_.errors.size(), 3U);
}

}  // namespace
