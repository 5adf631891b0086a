#pragma once

#include "CardCode.h"
#include "CasinoLink.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// One Free Ride reply as the client reads it: part 0 is the code, three integers and four
// shorts; a second part holds cards or a number.
struct FRReply {
    std::int32_t status = 0;
    std::int32_t code = 0;
    std::array<std::int32_t, 3> ints{};  // amount, ...; the result: stake, paid, progressive
    std::array<std::int16_t, 4> shorts{};  // cards: count, decision mark, side bet; the result: 0, category, side bet
    std::vector<std::uint8_t> extra;  // the second part, when there is one

    std::int32_t number() const;  // the int of a number reply's second part
};

// Everything one request caused, sorted by kind.
struct FROutcome {
    std::vector<FRReply> replies;
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;  // totals of the balance messages, in order
    std::vector<mms::MMSIncomingMessage> others;

    bool refused() const;
    // The last reply with a code; fails the test when there is none.
    const FRReply& last(std::int32_t code) const;
};

// The client side of a Free Ride table over any link to Kelvary.
class FRTestTable {
public:
    static constexpr std::int32_t START = 600, ROUND = 601, JACKPOT = 602, DEAL = 603, BET = 604, PASS = 605,
                                  RESULT = 607, MAX_PAYOUT = 608, STACK_DECK = 698, END_GAME = 699;
    static constexpr std::int16_t SIDE_BET_ON = 1;

    explicit FRTestTable(CasinoLink& link) : link_(link) {}

    FROutcome start();
    FROutcome round() { return send(ROUND); }
    FROutcome deal(std::int32_t unit, std::int16_t sideBet = 0) { return send(DEAL, unit, sideBet); }
    FROutcome bet() { return send(BET); }
    FROutcome pass() { return send(PASS); }
    FROutcome result() { return send(RESULT); }
    FROutcome endGame() { return send(END_GAME); }
    FROutcome stackDeck(const std::vector<std::uint8_t>& codes);
    // The number a number reply carries; fails the test when the request is refused.
    std::int32_t number(std::int32_t code);

    // Any request of the game by its code, amount and side-bet word.
    FROutcome send(std::int32_t code, std::int32_t amount = 0, std::int16_t sideBet = 0);
    FROutcome exchange(const mms::MMSOutgoingMessage& request);
    std::int32_t balance();

private:
    CasinoLink& link_;
};

}  // namespace kelvary_testing
