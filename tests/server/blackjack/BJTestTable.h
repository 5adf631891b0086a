#pragma once

#include "CardCode.h"
#include "CasinoLink.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// One blackjack packet as the client reads it.
struct BJPacketReply {
    std::int32_t status = 0;
    std::int32_t subtype = 0;
    std::int32_t amountA = 0;
    std::int32_t amountB = 0;
    std::int16_t cardCount = 0;
    std::int16_t handIndex = 0;
    std::vector<std::uint8_t> cards;       // the second part when the header counts cards
    std::vector<std::uint8_t> secondPart;  // as it came, also when no cards are counted
};

// Everything one request caused, sorted by kind.
struct BJOutcome {
    std::vector<BJPacketReply> packets;
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;  // totals of the balance messages, in order
    std::vector<mms::MMSIncomingMessage> others;  // bank answers, refusals without a header, lists...

    bool refused() const;
    // The last packet of a subtype; fails the test when there is none.
    const BJPacketReply& last(std::int32_t subtype) const;
    std::vector<BJPacketReply> all(std::int32_t subtype) const;
};

// The client side of a blackjack table over any link to Kelvary.
class BJTestTable {
public:
    explicit BJTestTable(CasinoLink& link) : link_(link) {}

    BJOutcome start(std::int16_t variation);
    BJOutcome round() { return send(217); }
    BJOutcome hand(std::int32_t bet, std::int32_t super7Bet = 0) { return send(205, bet, super7Bet); }
    BJOutcome finishOpening() { return send(215); }
    BJOutcome insure(int hand, bool buy) { return send(214, buy ? 1 : 0, 0, hand); }
    BJOutcome checkBlackjack() { return send(219); }
    BJOutcome hit(int hand) { return send(201, 0, 0, hand); }
    BJOutcome doubleDown(int hand) { return send(202, 0, 0, hand); }
    BJOutcome split(int hand) { return send(203, 0, 0, hand); }
    BJOutcome stand(int hand) { return send(204, 0, 0, hand); }
    BJOutcome dealerCards() { return send(211); }
    BJOutcome handStatus(int hand) { return send(212, 0, 0, hand); }
    BJOutcome endRound() { return send(213); }
    BJOutcome endGame() { return send(299); }
    BJOutcome stackDeck(const std::vector<std::uint8_t>& codes);

    // Any blackjack request by its header fields.
    BJOutcome send(std::int32_t subtype, std::int32_t amountA = 0, std::int32_t amountB = 0, int hand = 0);
    BJOutcome exchange(const mms::MMSOutgoingMessage& request);
    std::int32_t balance();

private:
    CasinoLink& link_;
};

// The blackjack value of card codes, as the player counts it.
int handValue(const std::vector<std::uint8_t>& cards);
}  // namespace kelvary_testing
