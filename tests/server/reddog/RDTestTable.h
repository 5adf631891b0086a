#pragma once

#include "CasinoLink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvary_testing {

enum RDTestCode : std::int32_t {
    RD_START = 1300,
    RD_ROUND = 1301,
    RD_DEAL = 1302,
    RD_RAISE = 1303,
    RD_NO_RAISE = 1304,
    RD_END_ROUND = 1305,
    RD_STACK_DECK = 1398,
    RD_END_GAME = 1399,
};

// One Red Dog reply as the client reads it: an acknowledgement or refusal (20 bytes), or a
// result reply (18 bytes, then the round number of a deal and the cards).
struct RDReply {
    std::int32_t status = 0;
    std::int32_t partCount = 0;
    std::size_t firstPartSize = 0;
    std::int32_t code = 0;
    std::int32_t bet = 0;
    std::int32_t paid = 0;
    std::int16_t cardCount = 0;
    std::int16_t combination = 0;
    std::int16_t result = 0;
    std::optional<std::int32_t> round;
    std::vector<std::uint8_t> cards;
};

// Everything one request caused, sorted by kind.
struct RDOutcome {
    std::vector<RDReply> replies;
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;  // totals of the balance messages, in order
    std::vector<mms::MMSIncomingMessage> others;

    bool refused() const;
    // The only game reply; fails the test when there is not exactly one.
    const RDReply& reply() const;
};

// The client side of a Red Dog table over any link to Kelvary.
class RDTestTable {
public:
    explicit RDTestTable(CasinoLink& link) : link_(link) {}

    RDOutcome start();
    RDOutcome round() { return send(RD_ROUND); }
    RDOutcome deal(std::int32_t bet) { return send(RD_DEAL, bet); }
    RDOutcome raise() { return send(RD_RAISE); }
    RDOutcome noRaise() { return send(RD_NO_RAISE); }
    RDOutcome endRound() { return send(RD_END_ROUND); }
    RDOutcome endGame() { return send(RD_END_GAME); }
    RDOutcome stackDeck(const std::vector<std::uint8_t>& codes);

    // Any request: the client's 20-byte part 0 with the code and the amount A.
    RDOutcome send(std::int32_t code, std::int32_t amount = 0);
    RDOutcome exchange(const mms::MMSOutgoingMessage& request);
    std::int32_t balance();

private:
    CasinoLink& link_;
};

// A card code from rank (1 ace .. 13 king) and suit (1 hearts, 2 spades, 3 diamonds, 4 clubs).
std::uint8_t cardCode(int rank, int suit);

}  // namespace kelvary_testing
