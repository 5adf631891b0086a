// The table's round against the real `kelvary -` over its pipes, with stacked shoes: what the
// round sends is what the server's blackjack game accepts, and the money comes out right.
#include "RoundTestSupport.h"
#include "ServerForwarding.h"

#include "BJMessages.h"
#include "FrameClient.h"
#include "MaxBetRule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace blackjack;
using namespace blackjack_test;

// The balance checks below are sums relative to this figure, so the server has to open the account
// with exactly this amount.
constexpr std::int32_t kStartBalance = 500000;
constexpr std::int32_t kBet = 1000;

using ServerServices = table_test::ServerForwarding<RecordingServices>;

class KelvaryRoundTest : public testing::Test {
protected:
    // The round is given the view and the view calls back into the round, so the second link can
    // only be made here, once both exist.
    KelvaryRoundTest() : services_(client_), round_(services_, view_, maxBet_, TableTexts{}, RoundSettings{})
    {
        view_.attach(round_);
    }

    // Hands every frame to the round until `reached` holds; false when the server falls silent first.
    bool pumpUntil(const std::function<bool()>& reached)
    {
        // Bank frames are noted in balance_ and still passed on, so the round sees the same stream
        // of frames as it would at a real table.
        return client_.deliverUntil(reached, [this](const mms::MMSIncomingMessage& message) {
            if (message.getType() == mms::VEXO_Bank)
                balance_ = testing_support::FrameClient::bankTotal(message);
            round_.handleMessage(message);
        });
    }

    // The order matters: the table must be open before the shoe is sent, and the shoe must reach
    // the server before deal() asks for cards. A failed ASSERT returns from this helper only, so
    // each test makes its own checked wait next.
    void openTableWithShoe(const std::vector<std::uint8_t>& shoe)
    {
        round_.start(StartMode::NewGame);
        ASSERT_TRUE(pumpUntil([this] { return round_.phase() == Phase::Betting; }));
        client_.send(*BJMessages::stackDeck(shoe));
        round_.placeChip(0, BetSpot::Main, ChipSide::Add, kBet);
        round_.deal();
    }

    bool toolbarShown() const { return view_.toolbar.has_value(); }
    bool settled() const { return round_.phase() == Phase::RoundOver; }

    void act(PlayerAction action)
    {
        // Each action carries a time 2000 later than the one before, starting at 2000, so no two
        // actions of a test share a time.
        clock_ += 2000;
        round_.act(action, clock_);
    }

    std::vector<QueueEntry> results() const
    {
        // Keeps the order in which the view was given the results; the split test relies on it to
        // find the first hand at index 0.
        std::vector<QueueEntry> found;
        for (const QueueEntry& entry : view_.played) {
            if (entry.kind == EntryKind::Result)
                found.push_back(entry);
        }
        return found;
    }

    // Declaration order is construction order: services_ is built on client_, and round_ on
    // services_, view_ and maxBet_, so round_ has to stay below them.
    testing_support::FrameClient client_;
    ServerServices services_;
    ScriptedView view_;
    tabrina::MaxBetRule maxBet_{[](std::string_view) {}};
    BlackJackRound round_;
    std::int64_t clock_ = 0;
    std::int32_t balance_ = 0;
};

TEST_F(KelvaryRoundTest, AStandingNineteenBeatsTheDealersSeventeen)
{
    // The first two cards are the player's and the next two the dealer's: 10 + 9 = 19 against 9 +
    // 8 = 17.
    openTableWithShoe({card(0, 10), card(0, 9), card(1, 9), card(1, 8)});
    ASSERT_TRUE(pumpUntil([this] { return toolbarShown(); }));
    EXPECT_EQ(view_.points[0], "19");
    EXPECT_EQ(balance_, kStartBalance - kBet);
    act(PlayerAction::Stand);
    ASSERT_TRUE(pumpUntil([this] { return settled(); }));
    ASSERT_EQ(results().size(), 1u);
    EXPECT_EQ(results()[0].code, static_cast<std::int32_t>(BJCode::Win));
    // The amount includes the stake: 1000 leaves the balance at the deal and 2000 comes back, so
    // it goes 500000, 499000, 501000.
    EXPECT_EQ(results()[0].amount, 2 * kBet);
    EXPECT_EQ(view_.dealerPoints, "17");
    EXPECT_EQ(balance_, kStartBalance + kBet);
    EXPECT_TRUE(services_.errors.empty());

    // And the next round opens.
    round_.continueAfterRound();
    EXPECT_EQ(round_.phase(), Phase::Betting);
}

TEST_F(KelvaryRoundTest, ASplitPairOneHandDoubledBothWinAgainstADealerBust)
{
    // The dealer takes one card before the player acts and the rest afterwards. So 8 and 8 are the
    // pair, 6 is the dealer's, 3 and 10 fill the split hands to 11 and 18, 9 is the double's card
    // for 20, and 10 and the king take the dealer to 26.
    openTableWithShoe({card(0, 8), card(1, 8), card(0, 6), card(0, 3), card(1, 10), card(3, 9), card(0, 10), card(1, 13)});
    ASSERT_TRUE(pumpUntil([this] { return toolbarShown(); }));
    ASSERT_EQ(view_.toolbar, Toolbar::WithDoubleAndSplit);
    act(PlayerAction::Split);
    // This wait relies on the split having taken the toolbar down; otherwise toolbarShown() would
    // still hold from the first offer.
    ASSERT_TRUE(pumpUntil([this] { return toolbarShown(); }));
    // A split moves the hands to slots 1 and 2 of the box, while an unsplit hand is in slot 0.
    EXPECT_EQ(view_.turn, (HandPlace{0, 1}));
    EXPECT_EQ(view_.points[1], "11");
    act(PlayerAction::Double);
    ASSERT_TRUE(pumpUntil([this] { return toolbarShown(); }));
    EXPECT_EQ(view_.turn, (HandPlace{0, 2}));
    EXPECT_EQ(view_.points[1], "20");
    EXPECT_EQ(view_.points[2], "18");
    act(PlayerAction::Stand);
    ASSERT_TRUE(pumpUntil([this] { return settled(); }));

    EXPECT_TRUE(view_.dealerBust);
    ASSERT_EQ(results().size(), 2u);
    EXPECT_EQ(results()[0].place, (HandPlace{0, 1}));
    EXPECT_EQ(results()[0].amount, 4 * kBet);
    EXPECT_EQ(results()[1].place, (HandPlace{0, 2}));
    EXPECT_EQ(results()[1].amount, 2 * kBet);
    // Bet, split and double take 3000; the doubled hand returns 4000 and the other 2000, which
    // leaves 3000 more than at the start.
    EXPECT_EQ(balance_, kStartBalance + 3 * kBet);
    EXPECT_TRUE(services_.errors.empty());
}

TEST_F(KelvaryRoundTest, InsuranceAgainstADealerBlackjackIsPaid)
{
    openTableWithShoe({card(0, 10), card(0, 9), card(1, 1), card(0, 13)});
    ASSERT_TRUE(pumpUntil([this] { return view_.insurance.has_value(); }));
    round_.insure(InsuranceChoice::Insure);
    ASSERT_TRUE(pumpUntil([this] { return settled(); }));
    ASSERT_EQ(results().size(), 1u);
    EXPECT_EQ(results()[0].text, "Player wins Insurance bet");
    EXPECT_EQ(results()[0].insurance, InsuranceOutcome::Paid);
    // Insurance costs half the bet, 500, and returns 1500 with its stake. That equals the 1000
    // lost on the main bet plus the 500, so the balance ends where it began.
    EXPECT_EQ(results()[0].amount, 3 * kBet / 2);
    EXPECT_EQ(view_.dealerPoints, "21");
    EXPECT_EQ(balance_, kStartBalance);
    EXPECT_TRUE(services_.errors.empty());
}

}  // namespace
