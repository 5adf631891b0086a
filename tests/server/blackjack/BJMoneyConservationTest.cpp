// A long seeded run of random requests through Kelvary's pipes, valid and invalid, in any
// order. A model of the money follows every reply: the balance must always equal the start
// plus top-ups, bank moves and wins, less the stakes, never go below zero, and stay exactly as
// it was whenever a request is refused.
#include "AuditedRun.h"
#include "BJTestTable.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t KELVARY_SEED = 8128;
constexpr unsigned CLIENT_SEED = 496;
constexpr int STEPS = 15000;

enum Subtype : std::int32_t {
    START_GAME = 200, HIT = 201, DOUBLE = 202, SPLIT = 203, STAND = 204, HAND = 205, DEALER = 211, STATUS = 212,
    END_ROUND = 213, INSURE = 214, FINISH = 215, ROUND = 217, SUPER7 = 218, CHECK = 219, STACK = 220, END_GAME = 299,
};

// One dealt hand as the model sees it. The bet grows when the hand is doubled, and the insurance
// is the total taken so far.
struct ModelHand {
    std::int32_t bet;
    std::int32_t super7;
    std::int32_t insurance = 0;
    // Set on the hand that was split; its new partner starts with false.
    bool split = false;
};

// What the test knows of the table: its variation, the boxes bet and the hands dealt.
struct TableModel {
    std::int16_t variation = 0;
    // Bet and Super 7s side bet of each accepted box, in order. The hands are made from these when
    // the opening is finished, and their positions must match the hand numbers sent in requests.
    std::vector<std::pair<std::int32_t, std::int32_t>> boxes;
    std::vector<ModelHand> hands;

    // Keeps the variation, which changes only with an accepted start.
    void newTable()
    {
        boxes.clear();
        hands.clear();
    }
};

// Counts of what the run went through, so that it cannot pass by never playing.
struct Coverage {
    int settled = 0;
    int splits = 0;
    int doubles = 0;
    int insured = 0;
    int super7Wins = 0;
};

// Sends the random requests and books in the money model what each reply should have caused.
// Stakes, phase and hands change after an accepted reply, so a refused request leaves the expected
// balance as it was.
class ConservationRun : public AuditedRun<BJTestTable, BJOutcome> {
public:
    ConservationRun() : AuditedRun(KELVARY_SEED, CLIENT_SEED) {}

    const Coverage& coverage() const { return coverage_; }

private:
    // Nine times in ten the number of a known hand, or 0 when there is none, as the maximum keeps
    // the range from being empty. Otherwise a number from -2 to 5, which may name no hand at all.
    int randomHand() { return chance(0.9) ? pick(static_cast<int>(std::max<std::size_t>(seats_.hands.size(), 1))) : pick(8) - 2; }

    std::string lastRequest() const override { return std::to_string(lastRequest_); }

    // About 8% of the requests go to the casino, nearly 14% (15% of the remaining 92%) are
    // blackjack requests regardless of the phase, and the other 78% fit the phase. One in twenty
    // of the middle group takes any number from 200 to 299.
    BJOutcome randomRequest() override
    {
        if (chance(0.08))
            return casinoRequest();
        if (chance(0.15))
            return blackjackRequest(pick(20) == 0 ? 200 + pick(100) : randomSubtype());
        return blackjackRequest(sensibleSubtype());
    }

    std::int32_t randomSubtype()
    {
        static constexpr std::int32_t ALL[] = {START_GAME, HIT, DOUBLE, SPLIT, STAND, HAND, DEALER, STATUS,
                                               END_ROUND, INSURE, FINISH, ROUND, CHECK, STACK, END_GAME};
        return ALL[pick(std::size(ALL))];
    }

    // What a client would send next in the phase the replies have shown.
    std::int32_t sensibleSubtype()
    {
        switch (phase_) {
        case START_GAME:
        case END_ROUND: return chance(0.3) ? STACK : ROUND;
        case ROUND: return HAND;
        case HAND: return seats_.boxes.size() < 3 && chance(0.4) ? HAND : FINISH;
        case FINISH: {
            // Hit and stand are listed twice to come up twice as often as the others.
            static constexpr std::int32_t PLAY[] = {INSURE, CHECK, HIT, HIT, STAND, STAND, DOUBLE, SPLIT, DEALER, STATUS};
            return PLAY[pick(std::size(PLAY))];
        }
        case CHECK: return DEALER;
        case DEALER:
        // Several hands may need settling, so the round is ended after about four status requests
        // on average.
        case STATUS: return chance(0.8) ? STATUS : END_ROUND;
        default: return START_GAME;
        }
    }

    std::vector<std::uint8_t> randomStack()
    {
        // Sevens and pairs come often, so that side bets and splits get played.
        static constexpr std::uint8_t INTERESTING[] = {6, 19, 32, 45, 0, 13, 9, 22, 7, 20, 12, 25};
        // The length is 0 to 11, so an empty stack is sent as well.
        std::vector<std::uint8_t> codes(pick(12));
        for (std::uint8_t& code : codes)
            code = chance(0.7) ? INTERESTING[pick(std::size(INTERESTING))] : static_cast<std::uint8_t>(pick(52));
        if (chance(0.05))
            codes.push_back(static_cast<std::uint8_t>(52 + pick(200)));
        return codes;
    }

    // Requests that need their own bookkeeping go to a method of their own. The rest share one
    // generic send with a random hand number, and `advance` follows the phase for them.
    BJOutcome blackjackRequest(std::int32_t subtype)
    {
        lastRequest_ = subtype;
        switch (subtype) {
        case START_GAME: {
            const auto variation = static_cast<std::int16_t>(pick(2));
            const BJOutcome outcome = table_.start(variation);
            if (!outcome.refused()) {
                seats_.variation = variation;
                seats_.newTable();
                phase_ = START_GAME;
            }
            return outcome;
        }
        case STACK: return table_.stackDeck(randomStack());
        case HAND: return placeHand();
        case INSURE: return insure();
        case DOUBLE: return doubleDown();
        case SPLIT: return split();
        case STATUS: return settle();
        case FINISH: return finishOpening();
        default: break;
        }
        const int hand = randomHand();
        const BJOutcome outcome = table_.send(subtype, 0, 0, hand);
        // A hit, for one, can bring a side bet's result along with its own reply, so each generic
        // reply is searched for such wins.
        collectSuper7(outcome);
        if (!outcome.refused())
            advance(subtype, outcome);
        return outcome;
    }

    void advance(std::int32_t subtype, const BJOutcome& outcome)
    {
        if (subtype == ROUND) {
            seats_.newTable();
            phase_ = ROUND;
        } else if (subtype == CHECK) {
            // A card count of 1 in the CHECK reply sends the run on to the dealer; with another
            // count play goes on as after FINISH.
            phase_ = outcome.last(CHECK).cardCount == 1 ? CHECK : FINISH;
        } else if (subtype == END_GAME) {
            phase_ = -1;
        } else if (subtype == DEALER || subtype == END_ROUND) {
            phase_ = subtype;
        }
    }

    // One reply may hold several Super 7s results. Each amount is booked, and the comparison adds
    // 1 to the count for a win and 0 otherwise.
    void collectSuper7(const BJOutcome& outcome)
    {
        for (const BJPacketReply& result : outcome.all(SUPER7)) {
            money().win(result.amountB);
            coverage_.super7Wins += result.amountB > 0;
        }
    }

    BJOutcome placeHand()
    {
        // The last four values lie outside 500 to 20000, the range the random bets cover. The side
        // bets likewise end with 1001 and -1.
        static constexpr std::int32_t BETS[] = {500, 1000, 2500, 20000, 499, 20001, 0, -500};
        static constexpr std::int32_t SIDE_BETS[] = {0, 0, 100, 1000, 1001, -1};
        const std::int32_t bet = chance(0.2) ? 500 + pick(19501) : BETS[pick(std::size(BETS))];
        const std::int32_t super7 = SIDE_BETS[pick(std::size(SIDE_BETS))];
        const BJOutcome outcome = table_.hand(bet, super7);
        if (!outcome.refused()) {
            // Placing a box may cause a top-up but takes no money yet; the stakes leave the
            // balance in `finishOpening`. The side bet counts towards the top-up in either
            // variation.
            money().topUpFor(std::int64_t{bet} + super7);
            seats_.boxes.emplace_back(bet, super7);
            phase_ = HAND;
        }
        return outcome;
    }

    BJOutcome finishOpening()
    {
        const BJOutcome outcome = table_.finishOpening();
        if (outcome.refused())
            return outcome;
        // The top-up is booked once for all boxes together, before the first stake is taken. Boxes
        // of 500 with 100 on the side and 2500 with none need 3100, although variation 0 then
        // takes just 3000, since side bets are staked in variation 1 alone.
        std::int64_t needed = 0;
        for (const auto& [bet, super7] : seats_.boxes)
            needed += std::int64_t{bet} + super7;
        money().topUpFor(needed);
        seats_.hands.clear();
        for (const auto& [bet, super7] : seats_.boxes) {
            const std::int32_t side = seats_.variation == 1 ? super7 : 0;
            money().take(bet);
            money().take(side);
            seats_.hands.push_back({bet, side});
        }
        const auto dealt = outcome.all(HAND);
        EXPECT_EQ(dealt.size(), seats_.hands.size());
        // A wrong number of HAND packets has already failed the check above, which does not stop
        // the test, so the shorter length keeps both indexes in range.
        for (std::size_t hand = 0; hand < std::min(dealt.size(), seats_.hands.size()); ++hand) {
            EXPECT_EQ(dealt[hand].amountA, seats_.hands[hand].bet);
            EXPECT_EQ(dealt[hand].amountB, seats_.hands[hand].super7);
        }
        collectSuper7(outcome);
        phase_ = FINISH;
        return outcome;
    }

    BJOutcome insure()
    {
        const int hand = randomHand();
        const BJOutcome outcome = table_.insure(hand, chance(0.7));
        if (!outcome.refused()) {
            // If the table accepts a hand number the model does not have, `at` throws and the test
            // fails. A negative number becomes a huge index and throws too.
            ModelHand& insured = seats_.hands.at(static_cast<std::size_t>(hand));
            const std::int32_t now = outcome.last(INSURE).amountA;
            // The reply gives the hand's whole insurance, not what was added. Going from 0 to 500
            // takes 500; a repeated or declined request that leaves the amount unchanged takes
            // nothing.
            if (now > insured.insurance) {
                money().take(now - insured.insurance);
                insured.insurance = now;
                ++coverage_.insured;
            }
        }
        return outcome;
    }

    BJOutcome doubleDown()
    {
        const int hand = randomHand();
        const BJOutcome outcome = table_.doubleDown(hand);
        if (!outcome.refused()) {
            ModelHand& doubled = seats_.hands.at(static_cast<std::size_t>(hand));
            // The stake must be booked before the bet is doubled: a hand of 1000 pays another 1000
            // and then stands at 2000.
            money().stake(doubled.bet);
            doubled.bet *= 2;
            ++coverage_.doubles;
        }
        collectSuper7(outcome);
        return outcome;
    }

    BJOutcome split()
    {
        const int hand = randomHand();
        const BJOutcome outcome = table_.split(hand);
        if (!outcome.refused()) {
            const auto index = static_cast<std::size_t>(hand);
            ModelHand& old = seats_.hands.at(index);
            EXPECT_EQ(outcome.last(SPLIT).amountA, old.bet);
            // A split accepted on a hand already marked as split takes no second stake and adds no
            // further hand.
            if (!old.split) {
                money().stake(old.bet);
                old.split = true;
                const ModelHand partner{old.bet, 0};
                // The partner goes directly behind its hand, moving later hands up by one so the
                // numbers still agree with the table's. The insertion can invalidate `old`, so the
                // flag is set and the bet copied beforehand.
                seats_.hands.insert(seats_.hands.begin() + static_cast<std::ptrdiff_t>(index) + 1, partner);
                ++coverage_.splits;
            }
        }
        collectSuper7(outcome);
        return outcome;
    }

    BJOutcome settle()
    {
        const int hand = randomHand();
        const BJOutcome outcome = table_.handStatus(hand);
        if (!outcome.refused()) {
            // The hand's result is the last packet of the reply, and its subtype, 206 to 210,
            // tells the kind of result.
            const BJPacketReply& result = outcome.packets.back();
            const ModelHand& settled = seats_.hands.at(static_cast<std::size_t>(hand));
            EXPECT_GE(result.subtype, 206);
            EXPECT_LE(result.subtype, 210);
            // An upper bound for any result: a bet of 1000 with 500 insurance may return at most
            // 2500 + 1500 = 4000.
            EXPECT_LE(result.amountA, settled.bet * 5 / 2 + 3 * settled.insurance);
            money().win(result.amountA);
            // Here a positive amountB does not include the side bet, so the stake is added back:
            // 300 won on a side bet of 100 books 400.
            if (result.amountB > 0)
                money().win(std::int64_t{result.amountB} + settled.super7);
            ++coverage_.settled;
            phase_ = STATUS;
        }
        return outcome;
    }

    BJOutcome casinoRequest()
    {
        lastRequest_ = -1;
        switch (pick(7)) {
        case 0: {
            const bool deposit = chance(0.5);
            // One amount in five is the whole balance, which a withdrawal brings to exactly zero.
            // A third of the others are zero or negative, and the rest go up to 599999.
            std::int64_t amount = pick(5) == 0 ? money().balance() : pick(3) == 0 ? -pick(1000) : pick(600000);
            // Still fits a 32-bit int, but a deposit of this size would pass the largest int on
            // any balance above 147483647.
            if (pick(10) == 0)
                amount = 2000000000;
            mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
            request.writeInt(deposit ? mms::BANK_DEPOSIT : mms::BANK_WITHDRAW)
                .writeInt(static_cast<std::int32_t>(amount))
                .writeInt(0)
                .writeInt(0)
                .writeInt(0);
            const BJOutcome outcome = table_.exchange(request);
            if (!outcome.refused()) {
                money().bankMove(deposit ? amount : -amount);
            }
            return outcome;
        }
        case 1: {
            mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
            limits.writeInt(0).writeInt(0).writeShort(pick(17)).writeShort(0).writeShort(0).writeShort(0);
            return table_.exchange(limits);
        }
        case 2: return table_.exchange(mms::MMSOutgoingMessage(6, mms::STATUS_REQUEST));
        case 3: return table_.exchange(mms::MMSOutgoingMessage(7 + pick(2), mms::STATUS_REQUEST));
        case 4: {
            // Bingo's start code: the table is gone until blackjack is started again.
            const BJOutcome outcome = table_.send(100);
            // Boxes and hands are dropped without a refund, since stakes already taken stay lost
            // with the table.
            seats_.newTable();
            phase_ = -1;
            return outcome;
        }
        case 5: return table_.send(50);
        default: return table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST));
        }
    }

    TableModel seats_;
    Coverage coverage_;
    // The subtype of the last step that moved the game on, or -1 when no table is open, which
    // makes START_GAME the next fitting request.
    std::int32_t phase_ = -1;
    std::int32_t lastRequest_ = 0;
};

TEST(BJMoneyConservation, BalanceFollowsStakesWinsAndTopUps)
{
    ConservationRun run;
    run.play(STEPS);
    const Coverage& seen = run.coverage();
    std::cout << "settled " << seen.settled << ", splits " << seen.splits << ", doubles " << seen.doubles
              << ", insured " << seen.insured << ", Super 7s wins " << seen.super7Wins << ", top-ups "
              << run.audit().topUps() << ", refusals " << run.audit().refusals() << "\n";
    EXPECT_GT(seen.settled, 300);
    EXPECT_GT(seen.splits, 15);
    EXPECT_GT(seen.doubles, 80);
    EXPECT_GT(seen.insured, 4);
    EXPECT_GT(seen.super7Wins, 15);
    EXPECT_GT(run.audit().topUps(), 8);
    EXPECT_GT(run.audit().refusals(), 4000);
}

}  // namespace
}  // namespace kelvary_testing
