// The table's round against scripted server replies: what it sends, what it queues for the
// screen and how it takes every refusal the server's blackjack game can send.
#include "RoundTestSupport.h"

#include "MaxBetRule.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace blackjack;
using namespace blackjack_test;

constexpr std::int32_t codeOf(BJCode code) { return static_cast<std::int32_t>(code); }

// The three up cards lead to the three openings: a six lets the first hand play at once, a ten
// makes the dealer peek and an ace offers insurance first.
const std::uint8_t kSix = card(0, 6);
const std::uint8_t kTen = card(1, 10);
const std::uint8_t kAce = card(2, 1);

// A round of its own for one case of a table of cases, with betting open.
struct CaseRound {
    // The limits reply carries no values here, and its status can be a refusal. Betting opens in
    // both cases, so the cases can bet 1000 without setting limits.
    CaseRound(tabrina::MaxBetRule& maxBet, std::int32_t limitsStatus = mms::STATUS_ACK)
        : round(services, view, maxBet, TableTexts{}, RoundSettings{})
    {
        view.attach(round);
        round.start(StartMode::NewGame);
        round.handleMessage(reply(BJCode::Start));
        round.handleMessage(incoming(mms::MMSOutgoingMessage(mms::VEXO_BetLimits, limitsStatus)));
    }

    // One box bet and dealt `cards` against the dealer's `up` card.
    void dealOneBox(const std::vector<std::uint8_t>& cards, std::uint8_t up)
    {
        // The calls follow the order of the real exchange: the round number, then the hand with
        // its bet, then the dealer's up card. The player's turn, the peek or the insurance
        // question starts after the last one.
        round.placeChip(0, BetSpot::Main, ChipSide::Add, 1000);
        round.deal();
        round.handleMessage(roundReply(1));
        round.handleMessage(reply(BJCode::Hand, 1000, 0, 0, cards));
        round.handleMessage(reply(BJCode::FinishOpening, 0, 0, 0, {up}));
    }

    // The round is built from the services and the view, so they are declared before it. The tests
    // also unpack a CaseRound by position as services, view, round, so a changed order would
    // change what those names mean.
    RecordingServices services;
    ScriptedView view;
    BlackJackRound round;
};

class RoundTest : public testing::Test {
protected:
    // The view is attached in the body because the round it needs exists only after the
    // initializers have run.
    RoundTest() : round_(services_, view_, maxBet_, TableTexts{}, RoundSettings{}) { view_.attach(round_); }

    void openBetting()
    {
        round_.start(StartMode::NewGame);
        round_.handleMessage(reply(BJCode::Start));
        mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_ACK);
        // The first part holds the main bet's maximum and minimum, the second those of the Super7
        // bet. The tests that open betting this way therefore work with 500 to 20000 for the main
        // bet and 100 to 1000 for the side bet.
        limits.writeInt(20000).writeInt(500).writeShort(0).writeShort(1).writeShort(0);
        limits.endPart();
        limits.writeInt(1000).writeInt(100).writeShort(0).writeShort(1).writeShort(1);
        round_.handleMessage(incoming(limits));
        // Taking the codes here drops the start and the limits request from the next takeCodes, so
        // a test sees what its own steps sent.
        services_.takeCodes();
    }

    // Bets, deals and answers the opening with the hands' cards and the dealer's up card.
    void dealRound(const std::vector<std::pair<std::int32_t, std::vector<std::uint8_t>>>& hands, std::uint8_t up,
                   std::int32_t bet = 1000)
    {
        // The replies number the hands by their place in the list and not by box: with boxes 0 and
        // 2, the hand in box 2 is answered as hand 1.
        openBetting();
        for (const auto& [box, cards] : hands)
            round_.placeChip(box, BetSpot::Main, ChipSide::Add, bet);
        round_.deal();
        round_.handleMessage(roundReply(7));
        for (std::size_t i = 0; i < hands.size(); ++i)
            round_.handleMessage(reply(BJCode::Hand, bet, 0, static_cast<std::int16_t>(i), hands[i].second));
        round_.handleMessage(reply(BJCode::FinishOpening, 0, 0, 0, {up}));
    }

    void act(PlayerAction action)
    {
        // Each action comes 2000 after the one before, past the delay of 1000 within which a
        // second click is ignored. Tests about the delay itself call round_.act with their own
        // times.
        clock_ += 2000;
        round_.act(action, clock_);
    }

    const Sent& last() const { return services_.sent.back(); }

    // The order of these members matters: the pop-up list is there before the rule whose callback
    // fills it, and the services, the view and the rule are there before the round that is built
    // from them.
    RecordingServices services_;
    ScriptedView view_;
    std::vector<std::string> popUps_;
    tabrina::MaxBetRule maxBet_{[this](std::string_view text) { popUps_.emplace_back(text); }};
    BlackJackRound round_;
    std::int64_t clock_ = 0;
};

TEST_F(RoundTest, StartsTheGameAsksForTheLimitsAndOpensBetting)
{
    round_.start(StartMode::NewGame);
    ASSERT_EQ(services_.sent.size(), 1u);
    EXPECT_EQ(services_.sent[0].code, codeOf(BJCode::Start));
    // The sixth byte is the side bet's switch: it is 1 here and 0 in the test that starts a game
    // with the side bet off.
    const mms::Bytes expected{0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(services_.sent[0].parts.at(1), expected);

    // The limits are requested after the server has confirmed the start, which is why the count
    // goes from one message to two at this point.
    round_.handleMessage(reply(BJCode::Start));
    ASSERT_EQ(services_.sent.size(), 2u);
    EXPECT_EQ(services_.sent[1].type, mms::VEXO_BetLimits);
    const mms::Bytes request{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(services_.sent[1].parts.at(0), request);

    mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_ACK);
    limits.writeInt(30000).writeInt(1000).writeShort(0).writeShort(1).writeShort(0);
    limits.endPart();
    limits.writeInt(2000).writeInt(200).writeShort(0).writeShort(1).writeShort(1);
    round_.handleMessage(incoming(limits));
    // Betting waits for the limits reply. The two parts use different numbers throughout, so a
    // swapped maximum and minimum, or a swapped main and side bet, would show below.
    EXPECT_EQ(round_.phase(), Phase::Betting);
    EXPECT_TRUE(view_.betting);
    EXPECT_EQ(round_.limits().maxBet, 30000);
    EXPECT_EQ(round_.limits().minBet, 1000);
    EXPECT_EQ(round_.limits().maxSuper7, 2000);
    EXPECT_EQ(round_.limits().minSuper7, 200);
    // Amounts are in hundredths, so the minimum of 1000 is shown as 10.00.
    EXPECT_EQ(view_.limits.first, "Min Bet  10.00");
}

TEST_F(RoundTest, ChipsAddAndTakeBackWithinTheLimits)
{
    openBetting();
    // The three chips come to 500 + 2500 - 500 = 2500, which is also the total reported for the
    // table because the other boxes stay empty.
    round_.placeChip(0, BetSpot::Main, ChipSide::Add, 500);
    round_.placeChip(0, BetSpot::Main, ChipSide::Add, 2500);
    round_.placeChip(0, BetSpot::Main, ChipSide::Remove, 500);
    EXPECT_EQ(round_.boxes().box(0).bet, 2500);
    round_.placeChip(1, BetSpot::Main, ChipSide::Remove, 100);  // never below 0
    EXPECT_EQ(round_.boxes().box(1).bet, 0);
    EXPECT_EQ(services_.totals.back(), 2500);

    // Above the maximum: two silent refusals, then the box, and the count starts again.
    for (int refusal = 0; refusal < 6; ++refusal)
        round_.placeChip(0, BetSpot::Main, ChipSide::Add, 50000);
    EXPECT_EQ(round_.boxes().box(0).bet, 2500);
    // The six refusals give two texts, at the third and at the sixth; a count that did not start
    // again would have given more.
    EXPECT_EQ(popUps_, (std::vector<std::string>{"Sorry, you've reached the maximum bet.",
                                                 "Sorry, you've reached the maximum bet."}));

    // A refused HUD check leaves the bet as it was.
    services_.money = false;
    round_.placeChip(0, BetSpot::Main, ChipSide::Add, 500);
    EXPECT_EQ(round_.boxes().box(0).bet, 2500);
}

TEST_F(RoundTest, SideBetNeedsAMainBetAndStaysWithinItsLimits)
{
    openBetting();
    // The amount is within the side bet's limits, so the missing main bet is what keeps it at 0.
    round_.placeChip(0, BetSpot::Super7, ChipSide::Add, 100);
    EXPECT_EQ(round_.boxes().box(0).super7Bet, 0);

    round_.placeChip(0, BetSpot::Main, ChipSide::Add, 1000);
    round_.placeChip(0, BetSpot::Super7, ChipSide::Add, 2500);  // too much: tried again with 100
    EXPECT_EQ(round_.boxes().box(0).super7Bet, 100);
    round_.placeChip(0, BetSpot::Super7, ChipSide::Add, 500);
    round_.placeChip(0, BetSpot::Super7, ChipSide::Add, 500);  // 1100 is too much, 700 is not
    EXPECT_EQ(round_.boxes().box(0).super7Bet, 700);
    // From 700, the first three chips do not fit as 500 and go in as 100 each, giving 800, 900 and
    // 1000. The fourth does not fit even as 100, so it is the refusal counted below.
    for (int i = 0; i < 4; ++i)
        round_.placeChip(0, BetSpot::Super7, ChipSide::Add, 500);
    EXPECT_EQ(round_.boxes().box(0).super7Bet, 1000);
    EXPECT_TRUE(popUps_.empty());  // one silent refusal so far

    // Taking the main bet away has to take the side bet with it, since a side bet cannot stand
    // alone.
    round_.placeChip(0, BetSpot::Main, ChipSide::Remove, 1000);
    EXPECT_EQ(round_.boxes().box(0).super7Bet, 0);
}

TEST_F(RoundTest, ABetUnderTheMinimumIsNotDealt)
{
    openBetting();
    // The minimum set by openBetting is 500, so 100 can be placed but not dealt. The refusal is
    // local: an error is reported, nothing is sent and the player can still raise the bet.
    round_.placeChip(1, BetSpot::Main, ChipSide::Add, 100);
    round_.deal();
    EXPECT_EQ(services_.errors, std::vector<std::string>{"Attempt to bet under min value and deal."});
    EXPECT_TRUE(services_.takeCodes().empty());
    EXPECT_EQ(round_.phase(), Phase::Betting);
}

TEST_F(RoundTest, PlaysARoundFromTheDealToTheNextBets)
{
    // Boxes 0 and 2 are used with a gap between them so that box numbers and hand numbers differ,
    // which the checks below depend on.
    dealRound({{0, {card(0, 10), card(0, 7)}}, {2, {card(1, 9), card(1, 2)}}}, kSix);
    EXPECT_EQ(services_.takeCodes(), (std::vector<std::int32_t>{codeOf(BJCode::Round), codeOf(BJCode::Hand),
                                                                codeOf(BJCode::Hand), codeOf(BJCode::FinishOpening)}));
    // takeCodes leaves the sent list as it is, so the index counts from the start of the game: 0
    // is the start, 1 the limits, 2 the round, and 3 and 4 are the two bets.
    EXPECT_EQ(services_.sent[3].a, 1000);
    EXPECT_EQ(services_.sent[4].index, 2);  // the box number
    EXPECT_EQ(services_.round, 7u);

    // The cards fly as at a live table.
    ASSERT_EQ(view_.played.size(), 6u);
    // Two passes over the hands, with a dealer card at the end of each, give 2 * 2 + 2 = 6
    // entries. The dealer's first card lies face down because the opening reply brought just the
    // up card.
    const std::vector<std::pair<Target, std::int32_t>> order = {
        {Target::Hand, 0}, {Target::Hand, 2}, {Target::Dealer, 0}, {Target::Hand, 0}, {Target::Hand, 2}, {Target::Dealer, 1}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(view_.played[i].target, order[i].first) << i;
        if (order[i].first == Target::Hand) {
            EXPECT_EQ(view_.played[i].place.box, order[i].second) << i;
        }
    }
    EXPECT_EQ(view_.played[2].face, Face::Down);
    EXPECT_EQ(view_.played[5].card, kSix);
    EXPECT_EQ(view_.points[0], "17");
    // The hole card is still unknown, so the dealer's points count the six alone.
    EXPECT_EQ(view_.dealerPoints, "6");

    // No insurance and no peek against a six: the first hand plays.
    EXPECT_EQ(round_.phase(), Phase::PlayerTurn);
    EXPECT_EQ(view_.toolbar, Toolbar::WithDouble);
    EXPECT_EQ(view_.turn, (HandPlace{0, 0}));
    act(PlayerAction::Stand);
    EXPECT_EQ(last().code, codeOf(BJCode::Stand));
    EXPECT_EQ(last().index, 0);
    round_.handleMessage(reply(BJCode::Stand, 0, 0, 0));
    EXPECT_EQ(view_.turn, (HandPlace{2, 0}));
    act(PlayerAction::Stand);
    // The bet message named box 2, but an action names the hand: this is the second hand dealt, so
    // its number is 1.
    EXPECT_EQ(last().index, 1);
    round_.handleMessage(reply(BJCode::Stand, 0, 0, 1));
    // The last stand made the round ask for the dealer's cards. That code is dropped here so that
    // the next check sees the status requests alone.
    services_.takeCodes();
    EXPECT_FALSE(view_.toolbar);

    // Dealer: the hole card, then a draw; results for every hand in order.
    round_.handleMessage(reply(BJCode::DealerCards, 0, 0, 0, {card(2, 10), card(3, 10)}));
    // The first card of the reply is the hole card and the rest are draws: 6 + 10 + 10 = 26. Entry
    // 6 is the first one after the six opening cards.
    EXPECT_EQ(view_.played[6].kind, EntryKind::RevealHoleCard);
    EXPECT_EQ(view_.dealerPoints, "26");
    EXPECT_TRUE(view_.dealerBust);
    // The results are still asked of the server although the dealer's bust already decides both
    // hands.
    EXPECT_EQ(services_.takeCodes(), (std::vector<std::int32_t>{codeOf(BJCode::HandStatus), codeOf(BJCode::HandStatus)}));
    EXPECT_EQ(services_.sent[services_.sent.size() - 1].index, 1);

    round_.handleMessage(reply(BJCode::Win, 2000, 0, 0));
    round_.handleMessage(reply(BJCode::Win, 2000, 0, 1));
    EXPECT_EQ(view_.played.back().text, "Player Wins");
    EXPECT_EQ(view_.played.back().payoutText, "You win:20.00");
    // The end of the round is sent and the table's total goes back to 0 once the second result is
    // in, not after the first.
    EXPECT_EQ(services_.totals.back(), 0);
    EXPECT_EQ(services_.takeCodes(), std::vector<std::int32_t>{codeOf(BJCode::EndRound)});
    EXPECT_FALSE(round_.mayLeave());

    round_.handleMessage(reply(BJCode::EndRound));
    EXPECT_TRUE(view_.clickToContinue);
    round_.continueAfterRound();
    EXPECT_EQ(round_.phase(), Phase::Betting);
    // Going on clears the table once and sets the bets to 0, so the next round has to be bet anew.
    EXPECT_EQ(view_.cleared, 1);
    EXPECT_EQ(round_.boxes().totalBets(), 0);
    EXPECT_TRUE(round_.mayLeave());
}

TEST_F(RoundTest, TheUpCardDecidesInsuranceAndPeek)
{
    struct Case {
        std::uint8_t up;
        bool insurance;
        bool peek;
    };
    // The queen is there to show that a face card counts as a ten. The ace asks for insurance and
    // must not peek yet, because the peek waits until that question has been answered.
    for (const Case& c : {Case{kAce, true, false}, Case{kTen, false, true}, Case{card(3, 12), false, true}, Case{kSix, false, false}}) {
        CaseRound fresh(maxBet_, mms::STATUS_NAK);
        // The names come from this case's own round, so a case starts with betting open and no
        // cards or requests left from the one before.
        auto& [services, view, round] = fresh;
        fresh.dealOneBox({card(0, 9), card(0, 8)}, c.up);
        EXPECT_EQ(view.insurance.has_value(), c.insurance) << int(c.up);
        EXPECT_EQ(services.sent.back().code == codeOf(BJCode::CheckBlackjack), c.peek) << int(c.up);
        // The player's buttons may show just when neither the insurance nor the peek is pending,
        // which of these four is the six.
        EXPECT_EQ(view.toolbar.has_value(), !c.insurance && !c.peek) << int(c.up);
        // The refused limits are the first error of the game, and the round was still dealt after
        // them.
        EXPECT_EQ(services.errors.front(), "Cannot get bet limits.\n");
    }
}

TEST_F(RoundTest, InsuranceIsAskedHandByHandThenTheDealerPeeks)
{
    dealRound({{0, {card(0, 10), card(0, 9)}}, {1, {card(1, 5), card(1, 6)}}}, kAce);
    services_.takeCodes();
    EXPECT_EQ(view_.insurance, (HandPlace{0, 0}));
    EXPECT_EQ(view_.sounds.back(), TableSound::BuyInsurance);

    // Insurance costs half the bet, 500 of 1000. Without the money the amount is asked for but
    // nothing is sent, and the same hand can choose again below.
    services_.money = false;
    round_.insure(InsuranceChoice::Insure);
    EXPECT_EQ(services_.asked.back(), 500);
    EXPECT_TRUE(services_.takeCodes().empty());

    services_.money = true;
    round_.insure(InsuranceChoice::Insure);
    EXPECT_EQ(last().code, codeOf(BJCode::Insure));
    // The answer travels in the first value, 1 for insuring and 0 for passing. A pass is sent as
    // well, because the server has to answer for the hand before the next one is asked.
    EXPECT_EQ(last().a, 1);
    round_.handleMessage(reply(BJCode::Insure, 500, 0, 0));
    EXPECT_EQ(view_.played.back().kind, EntryKind::InsuranceChips);
    EXPECT_EQ(view_.played.back().amount, 500);
    // The total grows by the insurance: two bets of 1000 and 500 make 2500.
    EXPECT_EQ(services_.totals.back(), 2500);
    EXPECT_EQ(view_.insurance, (HandPlace{1, 0}));

    round_.insure(InsuranceChoice::Pass);
    EXPECT_EQ(last().a, 0);
    EXPECT_EQ(last().index, 1);
    round_.handleMessage(reply(BJCode::Insure, 0, 0, 1));
    // The peek goes out after the last hand's answer has come back.
    EXPECT_EQ(last().code, codeOf(BJCode::CheckBlackjack));

    // A reply without cards means that the dealer has no blackjack; a blackjack comes with the
    // hole card, as in the next test.
    round_.handleMessage(reply(BJCode::CheckBlackjack));
    EXPECT_EQ(services_.messages.back(), "Dealer does not have blackjack");
    EXPECT_EQ(view_.toolbar, Toolbar::WithDouble);

    // Without a dealer blackjack the insurance is lost with the result.
    act(PlayerAction::Stand);
    round_.handleMessage(reply(BJCode::Stand, 0, 0, 0));
    act(PlayerAction::Stand);
    round_.handleMessage(reply(BJCode::Stand, 0, 0, 1));
    round_.handleMessage(reply(BJCode::DealerCards, 0, 0, 0, {card(3, 7)}));
    round_.handleMessage(reply(BJCode::Win, 2000, 0, 0));
    round_.handleMessage(reply(BJCode::Lose, 0, 0, 1));
    // The last two entries are the two results, in hand order. The first hand was insured and
    // loses that stake although it wins its bet; the second passed and has nothing to lose.
    const std::size_t n = view_.played.size();
    EXPECT_EQ(view_.played[n - 2].insurance, InsuranceOutcome::Lost);
    EXPECT_EQ(view_.played[n - 1].insurance, InsuranceOutcome::None);
}

TEST_F(RoundTest, ADealerBlackjackGoesStraightToTheResults)
{
    dealRound({{0, {card(0, 10), card(0, 9)}}}, kTen);
    // The ace is the hole card: 10 + 11 = 21, so the player does not get a turn.
    round_.handleMessage(reply(BJCode::CheckBlackjack, 0, 0, 0, {kAce}));
    EXPECT_EQ(view_.played.back().kind, EntryKind::PeekHoleCard);
    EXPECT_EQ(view_.dealerPoints, "21");
    // The dealer's cards are requested even though the hand is already known, and the results are
    // asked for after that reply. Its empty card list adds nothing to the dealer's hand.
    EXPECT_EQ(last().code, codeOf(BJCode::DealerCards));
    round_.handleMessage(reply(BJCode::DealerCards));
    EXPECT_EQ(last().code, codeOf(BJCode::HandStatus));
    round_.handleMessage(reply(BJCode::Lose, 0, 0, 0));
    EXPECT_EQ(view_.played.back().text, "Dealer Wins");
    EXPECT_EQ(last().code, codeOf(BJCode::EndRound));
}

TEST_F(RoundTest, ASplitRenumbersTheHandsAfterIt)
{
    // The pair of eights is what brings up the split button; a second box is needed to see its
    // number move.
    dealRound({{0, {card(0, 8), card(1, 8)}}, {1, {card(0, 5), card(0, 6)}}}, kSix);
    EXPECT_EQ(view_.toolbar, Toolbar::WithDoubleAndSplit);
    act(PlayerAction::Split);
    EXPECT_EQ(last().code, codeOf(BJCode::Split));
    round_.handleMessage(reply(BJCode::Split, 1000, 0, 0, {card(2, 3), card(3, 10)}));
    EXPECT_TRUE(round_.boxes().box(0).split);
    // The split adds a second stake of 1000 to the two bets, giving 3000.
    EXPECT_EQ(services_.totals.back(), 3000);
    // A split queues three entries, the cards moving apart and then one new card for each half.
    // Counting from the end keeps the check independent of how many cards the deal queued.
    const std::size_t split = view_.played.size() - 3;
    EXPECT_EQ(view_.played[split].kind, EntryKind::MoveApart);
    EXPECT_EQ(view_.played[split + 1].place, (HandPlace{0, 1}));
    EXPECT_EQ(view_.played[split + 2].place, (HandPlace{0, 2}));
    EXPECT_EQ(view_.turn, (HandPlace{0, 1}));
    EXPECT_EQ(view_.toolbar, Toolbar::WithDouble);  // a split hand is never split again here

    act(PlayerAction::Stand);
    // The halves take hand numbers 0 and 1, which moves box 1 from hand number 1 to 2. Actions and
    // replies sent with the old number would reach the second half and not box 1.
    EXPECT_EQ(last().index, 0);
    round_.handleMessage(reply(BJCode::Stand, 0, 0, 0));
    act(PlayerAction::Stand);
    EXPECT_EQ(last().index, 1);
    round_.handleMessage(reply(BJCode::Stand, 0, 0, 1));
    EXPECT_EQ(view_.turn, (HandPlace{1, 0}));
    act(PlayerAction::Stand);
    EXPECT_EQ(last().index, 2);
    round_.handleMessage(reply(BJCode::Stand, 0, 0, 2));
    round_.handleMessage(reply(BJCode::DealerCards, 0, 0, 0, {card(3, 10)}));
    EXPECT_EQ(services_.takeCodes().back(), codeOf(BJCode::HandStatus));
    round_.handleMessage(reply(BJCode::Win, 2000, 0, 2));
    // The result for hand 2 has to land on box 1, so the new numbering also holds for replies.
    EXPECT_EQ(view_.played.back().place, (HandPlace{1, 0}));
}

TEST_F(RoundTest, ADoubleTakesOneCardAndPassesTheTurn)
{
    dealRound({{0, {card(0, 5), card(0, 6)}}, {1, {card(1, 10), card(1, 7)}}}, kSix);
    // The last message is still the one that closed the opening, and the turn stays with the hand,
    // so the double can be tried again once the money is there.
    services_.money = false;
    act(PlayerAction::Double);
    EXPECT_EQ(last().code, codeOf(BJCode::FinishOpening));  // not affordable: nothing sent
    services_.money = true;
    act(PlayerAction::Double);
    EXPECT_EQ(last().code, codeOf(BJCode::Double));
    EXPECT_EQ(last().a, 1000);
    // The cards come to 5 + 6 + 10 = 21. No stand is sent: the one card ends the hand and the turn
    // goes to box 1 by itself.
    round_.handleMessage(reply(BJCode::Double, 0, 0, 0, {card(2, 10)}));
    const std::size_t n = view_.played.size();
    EXPECT_EQ(view_.played[n - 2].kind, EntryKind::DoubleChips);
    // The chips entry holds the whole stake after doubling, while the request above carried the
    // added 1000.
    EXPECT_EQ(view_.played[n - 2].amount, 2000);
    EXPECT_EQ(view_.played[n - 1].lay, Lay::Sideways);
    EXPECT_EQ(view_.points[0], "21");
    EXPECT_EQ(view_.turn, (HandPlace{1, 0}));
    EXPECT_EQ(view_.toolbar, Toolbar::WithDouble);
}

// Each hand's bet label and chips follow its stake: a split box shows its two bets, a double
// the doubled one, on a split hand as on a whole one.
TEST_F(RoundTest, TheStakesFollowSplitsAndDoubles)
{
    dealRound({{0, {card(0, 8), card(1, 8)}}, {1, {card(0, 5), card(0, 6)}}}, kSix);
    act(PlayerAction::Split);
    round_.handleMessage(reply(BJCode::Split, 1000, 0, 0, {card(2, 3), card(3, 10)}));
    // The keys are ten times the box plus the part of a split: 1 and 2 are the halves of box 0,
    // and 10 would be box 1. The undivided hand 0 drops to 0 because its stake now lies on the
    // halves.
    EXPECT_EQ(view_.stakes, (std::map<int, std::int32_t>{{0, 0}, {1, 1000}, {2, 1000}}));

    act(PlayerAction::Double);
    round_.handleMessage(reply(BJCode::Double, 0, 0, 0, {card(2, 9)}));
    EXPECT_EQ(view_.stakes[1], 2000);
    act(PlayerAction::Stand);
    round_.handleMessage(reply(BJCode::Stand, 0, 0, 1));
    // Box 1 plays as hand 2 after the split, yet its stake is kept under key 10.
    act(PlayerAction::Double);
    EXPECT_EQ(last().a, 1000);
    round_.handleMessage(reply(BJCode::Double, 0, 0, 2, {card(1, 10)}));
    EXPECT_EQ(view_.stakes, (std::map<int, std::int32_t>{{0, 0}, {1, 2000}, {2, 1000}, {10, 2000}}));
    // The total follows the steps: 2000 at the deal, 3000 after the split, then 4000 and 5000
    // after the two doubles.
    EXPECT_EQ(services_.totals.back(), 5000);
}

// The server closes the round with its answer to the end of round: from then on the player may
// leave without first clicking the felt that clears the table.
TEST_F(RoundTest, ThePlayerMayLeaveOnceTheServerHasClosedTheRound)
{
    openBetting();
    EXPECT_TRUE(round_.mayLeave());
    round_.placeChip(0, BetSpot::Main, ChipSide::Add, 1000);
    round_.deal();
    // The deal itself closes the way out, before the server has answered anything, because the
    // bets are on their way.
    EXPECT_FALSE(round_.mayLeave());
    round_.handleMessage(roundReply(4));
    round_.handleMessage(reply(BJCode::Hand, 1000, 0, 0, {card(0, 10), card(0, 7)}));
    round_.handleMessage(reply(BJCode::FinishOpening, 0, 0, 0, {kSix}));
    EXPECT_FALSE(round_.mayLeave());
    act(PlayerAction::Stand);
    round_.handleMessage(reply(BJCode::Stand));
    round_.handleMessage(reply(BJCode::DealerCards, 0, 0, 0, {card(3, 10)}));
    round_.handleMessage(reply(BJCode::Lose));
    EXPECT_EQ(last().code, codeOf(BJCode::EndRound));
    EXPECT_FALSE(round_.mayLeave());  // settled, not yet closed

    round_.handleMessage(reply(BJCode::EndRound));
    EXPECT_TRUE(view_.clickToContinue);
    EXPECT_TRUE(round_.mayLeave());
    round_.leave();
    EXPECT_EQ(services_.takeCodes().back(), codeOf(BJCode::EndGame));
    // The round is over for the server but the player has left, so the click must neither reopen
    // betting nor clear the table.
    round_.continueAfterRound();  // a click that comes too late
    EXPECT_EQ(round_.phase(), Phase::Left);
    EXPECT_EQ(view_.cleared, 0);
}

TEST_F(RoundTest, ASecondClickWithinTheDelayIsIgnored)
{
    dealRound({{0, {card(0, 10), card(0, 7)}}}, kSix);
    services_.takeCodes();
    // The times are passed directly because the act helper would move the clock by 2000. The
    // refusal is needed in between, since without buttons the second click could be ignored for
    // another reason.
    round_.act(PlayerAction::Stand, 5000);
    round_.handleMessage(nak(BJCode::Stand));  // the buttons come back
    // 5999 - 5000 = 999 is still within the delay of 1000, and 6000 is the first time accepted.
    // The ignored click does not start the delay again, or the click at 6000 would be lost too.
    round_.act(PlayerAction::Stand, 5999);
    EXPECT_EQ(services_.takeCodes(), std::vector<std::int32_t>{codeOf(BJCode::Stand)});
    round_.act(PlayerAction::Stand, 6000);
    EXPECT_EQ(services_.takeCodes(), std::vector<std::int32_t>{codeOf(BJCode::Stand)});
}

TEST_F(RoundTest, AHandOverTwentyOneEndsTheRoundWithoutTheDealerUnlessAnotherHandStands)
{
    // The same bust is played alone and beside a second hand; the dealer is needed just when a
    // hand is left to compare with.
    for (const bool secondBox : {false, true}) {
        CaseRound fresh(maxBet_);
        auto& [services, view, round] = fresh;
        round.placeChip(0, BetSpot::Main, ChipSide::Add, 1000);
        if (secondBox)
            round.placeChip(1, BetSpot::Main, ChipSide::Add, 1000);
        round.deal();
        round.handleMessage(roundReply(1));
        round.handleMessage(reply(BJCode::Hand, 1000, 0, 0, {card(0, 10), card(0, 6)}));
        if (secondBox)
            round.handleMessage(reply(BJCode::Hand, 1000, 0, 1, {card(1, 10), card(1, 8)}));
        round.handleMessage(reply(BJCode::FinishOpening, 0, 0, 0, {kSix}));
        // A first click is taken even at time 0, so the delay counts from an earlier click and not
        // from the start of the clock.
        round.act(PlayerAction::Hit, 0);
        // The king counts ten: 10 + 6 + 10 = 26. The hand is marked as lost at once, before any
        // result has come from the server.
        round.handleMessage(reply(BJCode::Hit, 0, 0, 0, {card(2, 13)}));
        // The inner parentheses keep the comma of the braces from being read as a separator of the
        // macro's arguments.
        EXPECT_EQ(view.lost, std::vector<HandPlace>{(HandPlace{0, 0})});
        EXPECT_EQ(view.points[0], "Bust");
        if (secondBox) {
            round.act(PlayerAction::Stand, 5000);
            round.handleMessage(reply(BJCode::Stand, 0, 0, 1));
        }
        // With the second hand standing on 18 the dealer's cards are requested; alone, the bust
        // goes straight to the result.
        EXPECT_EQ(services.sent.back().code, secondBox ? codeOf(BJCode::DealerCards) : codeOf(BJCode::HandStatus));
    }
}

TEST_F(RoundTest, ARefusedActionBringsTheButtonsBack)
{
    // A pair of nines allows all four actions, so one deal serves every case and the same buttons
    // must come back each time.
    for (const PlayerAction action : {PlayerAction::Hit, PlayerAction::Stand, PlayerAction::Double, PlayerAction::Split}) {
        CaseRound fresh(maxBet_);
        auto& [services, view, round] = fresh;
        fresh.dealOneBox({card(0, 9), card(1, 9)}, kSix);
        round.act(action, 0);
        // The buttons go away when the action is sent, so the check after the refusal proves that
        // they were shown again.
        EXPECT_FALSE(view.toolbar);
        // The count is taken after the action went out; a refusal must not make the round resend
        // it or end the game.
        const std::size_t sent = services.sent.size();
        round.handleMessage(nak(static_cast<BJCode>(services.sent.back().code)));
        EXPECT_EQ(view.toolbar, Toolbar::WithDoubleAndSplit);
        EXPECT_EQ(services.sent.size(), sent);
        EXPECT_EQ(services.errors.back(), "Not acknowledged command received.\n");
        EXPECT_EQ(round.phase(), Phase::PlayerTurn);
    }
}

TEST_F(RoundTest, ARefusedInsuranceAsksAgain)
{
    dealRound({{0, {card(0, 10), card(0, 9)}}}, kAce);
    round_.insure(InsuranceChoice::Insure);
    // The view's question is cleared by hand, so the check below can pass only if the round asks
    // again.
    view_.insurance.reset();
    round_.handleMessage(nak(BJCode::Insure));
    EXPECT_EQ(view_.insurance, (HandPlace{0, 0}));
}

// Every other refusal ends the round, once, however many refusals follow.
TEST_F(RoundTest, AnyOtherRefusalEndsTheRound)
{
    struct Case {
        const char* name;
        std::uint8_t up;
        int steps;  // how far the round goes before the refusal
        BJCode refused;
    };
    // The steps say which replies have come in: 0 none, 1 the round number, 2 the opening, 3 the
    // player's stand, 4 the dealer's cards. The refused code is one the round is then waiting for,
    // and the peek case needs the ten as up card to get that far.
    const Case cases[] = {
        {"round", kSix, 0, BJCode::Round},     {"bet", kSix, 1, BJCode::Hand},
        {"opening", kSix, 1, BJCode::FinishOpening}, {"peek", kTen, 2, BJCode::CheckBlackjack},
        {"dealer", kSix, 3, BJCode::DealerCards},    {"result", kSix, 4, BJCode::HandStatus},
    };
    for (const Case& c : cases) {
        CaseRound fresh(maxBet_);
        auto& [services, view, round] = fresh;
        round.placeChip(0, BetSpot::Main, ChipSide::Add, 1000);
        round.deal();
        if (c.steps >= 1)
            round.handleMessage(roundReply(1));
        if (c.steps >= 2) {
            round.handleMessage(reply(BJCode::Hand, 1000, 0, 0, {card(0, 10), card(0, 7)}));
            round.handleMessage(reply(BJCode::FinishOpening, 0, 0, 0, {c.up}));
        }
        if (c.steps >= 3) {
            round.act(PlayerAction::Stand, 0);
            round.handleMessage(reply(BJCode::Stand));
        }
        if (c.steps >= 4)
            round.handleMessage(reply(BJCode::DealerCards, 0, 0, 0, {card(3, 10)}));
        round.handleMessage(nak(c.refused));
        // The second refusal arrives when the round is already ending, whatever was refused first,
        // so it must not send another end of round.
        round.handleMessage(nak(BJCode::FinishOpening));
        EXPECT_EQ(services.sent.back().code, codeOf(BJCode::EndRound)) << c.name;
        EXPECT_EQ(std::count_if(services.sent.begin(), services.sent.end(),
                                [](const Sent& s) { return s.code == codeOf(BJCode::EndRound); }),
                  1)
            << c.name;
        EXPECT_EQ(services.errors.back(), "Not acknowledged command received.\n") << c.name;
        // The server's answer closes a refused round like a played one, and the table's total is
        // back at 0.
        round.handleMessage(reply(BJCode::EndRound));
        EXPECT_EQ(round.phase(), Phase::RoundOver) << c.name;
        EXPECT_EQ(services.totals.back(), 0) << c.name;
    }
}

TEST_F(RoundTest, BrokenRepliesAreReportedAndIgnored)
{
    dealRound({{0, {card(0, 10), card(0, 7)}}}, kSix);
    // Errors from the deal are dropped so that the lists below hold the broken replies alone.
    services_.errors.clear();
    round_.handleMessage(incoming(mms::MMSOutgoingMessage(mms::VEXO_GameSpecific, mms::STATUS_ACK)));
    // One hand was dealt, so number 5 fits none. The reply is reported and its card is not added,
    // which the size of 2 below confirms.
    round_.handleMessage(reply(BJCode::Hit, 0, 0, 5, {card(0, 2)}));
    EXPECT_EQ(services_.errors, (std::vector<std::string>{"Server error: wrong packet type returned.\n",
                                                          "Wrong hand number received.\n"}));
    EXPECT_EQ(round_.boxes().box(0).slots[0].cards.size(), 2u);
    // A message of a type the game does not handle is passed over without an error, unlike a game
    // message without content.
    round_.handleMessage(incoming(mms::MMSOutgoingMessage(mms::VEXO_Notice, mms::STATUS_ACK)));
    EXPECT_EQ(services_.errors.size(), 2u);
}

TEST_F(RoundTest, TheServersBetsWinOverTheTables)
{
    openBetting();
    round_.placeChip(0, BetSpot::Main, ChipSide::Add, 1000);
    round_.deal();
    round_.handleMessage(roundReply(3));
    // The table had 1000 and no side bet. The server's 1500 and 200 replace them, and each of the
    // two differences is reported, the main bet first.
    round_.handleMessage(reply(BJCode::Hand, 1500, 200, 0, {card(0, 10), card(0, 7)}));
    EXPECT_EQ(round_.boxes().box(0).bet, 1500);
    EXPECT_EQ(round_.boxes().box(0).super7Bet, 200);
    EXPECT_EQ(services_.errors.size(), 2u);
    EXPECT_EQ(services_.errors[1],
              "Different amount of Super7 bet in client and server data.\nClient bet data are set to that of the server.\n");
}

TEST_F(RoundTest, SevensAreCountedAndTheSideBetSettledAfterTheDeal)
{
    openBetting();
    round_.placeChip(0, BetSpot::Main, ChipSide::Add, 1000);
    round_.placeChip(0, BetSpot::Super7, ChipSide::Add, 500);
    round_.deal();
    round_.handleMessage(roundReply(3));
    // The side bet's result arrives before the cards, so it has to be held back until the deal has
    // been shown.
    round_.handleMessage(reply(BJCode::Super7Result, 0, 2000, 0));
    round_.handleMessage(reply(BJCode::Hand, 1000, 500, 0, {card(0, 7), card(1, 9)}));
    round_.handleMessage(reply(BJCode::FinishOpening, 0, 0, 0, {kSix}));
    // Two cards for the hand and two for the dealer take entries 0 to 3, which leaves entry 4 for
    // the result.
    ASSERT_EQ(view_.played.size(), 5u);
    EXPECT_EQ(view_.played[4].kind, EntryKind::Super7Result);
    EXPECT_EQ(view_.played[4].amount, 2000);
    EXPECT_EQ(view_.played[4].sound, TableSound::Super7sWin);
    // The hand is a seven and a nine, so the first seven has its sound and the sound for two
    // sevens stays out.
    EXPECT_EQ(std::count(view_.sounds.begin(), view_.sounds.end(), TableSound::FirstCardSeven), 1);
    EXPECT_EQ(std::count(view_.sounds.begin(), view_.sounds.end(), TableSound::TwoSevens), 0);
}

TEST_F(RoundTest, PointsShowBothTotalsOfASoftHandWhileItPlays)
{
    // Ace and six count 17 or 7 while the hand plays; standing settles on the higher total. The
    // view keeps box 1 under key 10, and its ace and king are a natural.
    dealRound({{0, {card(0, 1), card(0, 6)}}, {1, {card(1, 1), card(1, 13)}}}, kSix);
    EXPECT_EQ(view_.points[0], "17/7");
    EXPECT_EQ(view_.points[10], "21 - Black Jack");
    EXPECT_EQ(std::count(view_.sounds.begin(), view_.sounds.end(), TableSound::PlayerBlackjack), 1);
    act(PlayerAction::Stand);
    round_.handleMessage(reply(BJCode::Stand));
    EXPECT_EQ(view_.points[0], "17");
    // One stand is enough for two hands, because the turn passes over the natural to the dealer.
    EXPECT_EQ(last().code, codeOf(BJCode::DealerCards));  // the natural does not play
}

TEST_F(RoundTest, TheQueueHoldsTheNextStepUntilEverythingIsShown)
{
    // With this set the view does not report its entries as finished, so the test decides when the
    // round may go on.
    view_.holdEntries = true;
    dealRound({{0, {card(0, 10), card(0, 7)}}}, kSix);
    EXPECT_EQ(view_.played.size(), 1u);
    EXPECT_FALSE(view_.toolbar);
    // One entry is already showing, so three reports bring up the other three. The buttons wait
    // for the fourth, because the last card has been started by then but not finished.
    for (int i = 0; i < 3; ++i)
        round_.entryDone();
    EXPECT_FALSE(view_.toolbar);
    round_.entryDone();
    EXPECT_EQ(view_.toolbar, Toolbar::WithDouble);
    EXPECT_EQ(view_.played.size(), 4u);
}

}  // namespace

namespace {

using namespace blackjack;
using namespace blackjack_test;

TEST(RoundStartAndLeaveTest, ASavedGameIsContinuedAndLeavingEndsTheGame)
{
    RecordingServices services;
    ScriptedView view;
    tabrina::MaxBetRule rule([](std::string_view) {});
    // The round is built here and not taken from the fixture, since the side bet has to be off
    // from the beginning.
    BlackJackRound round(services, view, rule, TableTexts{}, RoundSettings{.sideBet = SideBet::Off, .clickButtonDelay = 1000});
    view.attach(round);
    round.start(StartMode::SavedGame);
    ASSERT_EQ(services.sent.size(), 1u);
    // A saved game is asked for with a message without parts, and no start message goes out beside
    // it.
    EXPECT_EQ(services.sent[0].type, mms::VEXO_FinishSavedGame);
    EXPECT_TRUE(services.sent[0].parts.empty());
    // The refusal is reported and does not block the round: the same object starts a new game
    // right after it.
    round.handleMessage(incoming(mms::MMSOutgoingMessage(mms::VEXO_SaveStateSTART, mms::STATUS_NAK)));
    EXPECT_EQ(services.errors, std::vector<std::string>{"Cannot start saved state.\n"});

    round.start(StartMode::NewGame);
    EXPECT_EQ(services.sent.back().parts.at(1), (mms::Bytes{0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}));  // no side bet
    round.leave();
    EXPECT_EQ(services.sent.back().code, static_cast<std::int32_t>(BJCode::EndGame));
    EXPECT_EQ(services.sent.back().parts.at(0), mms::Bytes({0, 0, 1, 0x2B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(round.mayLeave());
    // A confirmed start would normally be followed by the limits request. Here the player has
    // left, so the end of the game must stay the last message.
    round.handleMessage(reply(BJCode::Start));
    EXPECT_EQ(services.sent.back().code, static_cast<std::int32_t>(BJCode::EndGame));  // a left table answers nothing
}

}  // namespace
