#pragma once

#include "CardCode.h"
#include "CasinoLink.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// One Caribbean poker reply as the client reads it: part 0 is the code, an amount and four
// shorts; a second part holds cards or a number.
struct CPReply {
    std::int32_t status = 0;
    std::int32_t code = 0;
    std::int32_t amount = 0;
    std::int16_t word1 = 0;  // cards: their count
    std::int16_t sideBet = 0;
    std::int16_t handValue = 0;  // cards: the hand's category; results: the player's category
    std::int16_t word4 = 0;
    std::vector<std::uint8_t> extra;  // the second part, when there is one

    std::int32_t number() const;  // the int of a number reply's second part
};

// Everything one request caused, sorted by kind.
struct CPOutcome {
    std::vector<CPReply> replies;
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;  // totals of the balance messages, in order
    std::vector<mms::MMSIncomingMessage> others;

    bool refused() const;
    // The last reply with a code; fails the test when there is none.
    const CPReply& last(std::int32_t code) const;
    bool has(std::int32_t code) const;
};

// The client side of a Caribbean poker table over any link to Kelvary.
class CPTestTable {
public:
    static constexpr std::int32_t START = 400, ROUND = 401, END_ROUND = 402, BET = 403, RAISE = 404, FOLD = 405,
                                  DEALER_CARDS = 406, PLAYER_WINS = 407, DEALER_WINS = 408, TIE = 409,
                                  PROGRESSIVE_RESULT = 410, STACK_DECK = 411, NOT_QUALIFIED = 412,
                                  PROGRESSIVE = 413, JACKPOT = 414, END_GAME = 499;

    explicit CPTestTable(CasinoLink& link) : link_(link) {}

    CPOutcome start();
    CPOutcome round() { return send(ROUND); }
    CPOutcome sideBet() { return send(PROGRESSIVE); }
    CPOutcome bet(std::int32_t ante) { return send(BET, ante); }
    CPOutcome raise() { return send(RAISE); }
    CPOutcome fold() { return send(FOLD); }
    CPOutcome endRound() { return send(END_ROUND); }
    CPOutcome progressiveResult() { return send(PROGRESSIVE_RESULT); }
    CPOutcome endGame() { return send(END_GAME); }
    CPOutcome stackDeck(const std::vector<std::uint8_t>& codes);
    // The pot, read through the jackpot request; fails the test when it is refused.
    std::int32_t jackpot();

    // Any request of the game by its code and amount.
    CPOutcome send(std::int32_t code, std::int32_t amount = 0);
    CPOutcome exchange(const mms::MMSOutgoingMessage& request);
    std::int32_t balance();

private:
    CasinoLink& link_;
};

}  // namespace kelvary_testing
