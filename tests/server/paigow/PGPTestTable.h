#pragma once

#include "GameTestTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

enum PGPTestCode : std::int32_t {
    PGP_START = 1200,
    PGP_ROUND = 1201,
    PGP_SPLIT = 1202,
    PGP_END_ROUND = 1203,
    PGP_STACK_DECK = 1298,
    PGP_END_GAME = 1299,
};

// One Pai Gow reply as the client reads it: the code in part 0, and for a deal or a split the
// seven cards (this game's codes), then the round number or the split's result.
struct PGPReply {
    std::int32_t status = 0;
    std::int32_t partCount = 0;
    std::size_t firstPartSize = 0;
    std::size_t secondPartSize = 0;
    std::int32_t code = 0;
    std::vector<std::uint8_t> cards;  // the seven cards before the 0 byte
    std::int32_t round = 0;           // deal reply
    std::int32_t net = 0;             // split reply
    int highWon = 0;                  // split reply
    int lowWon = 0;                   // split reply
};

using PGPOutcome = TableOutcome<PGPReply>;

// The client side of a Pai Gow table over any link to Kelvary.
class PGPTestTable : public GameTestTable<PGPReply> {
public:
    explicit PGPTestTable(CasinoLink& link) : GameTestTable(link) {}

    PGPOutcome start();
    PGPOutcome deal(std::int32_t bet);
    // The high hand's five cards and the low hand's two, sent as the client does: eight bytes,
    // the last 0xFF.
    PGPOutcome split(const std::vector<std::uint8_t>& cards);
    PGPOutcome endRound() { return send(PGP_END_ROUND); }
    PGPOutcome endGame() { return send(PGP_END_GAME); }
    PGPOutcome stackDeck(const std::vector<std::uint8_t>& cards);

    // A request of only its code.
    PGPOutcome send(std::int32_t code);

private:
    PGPReply parseReply(mms::MMSIncomingMessage message) const override;
};

// Cards written as rank and suit ("AS", "TD", "2C"; "JK" the joker), separated by blanks, in
// this game's card codes: suit index (diamonds 0, hearts 1, clubs 2, spades 3) × 13 + rank index
// (two 0 ... king 11, ace 12); the joker 0x40.
std::vector<std::uint8_t> pgp(const std::string& cards);

}  // namespace kelvary_testing
