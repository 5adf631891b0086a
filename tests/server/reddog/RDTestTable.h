#pragma once

#include "CardCode.h"
#include "GameTestTable.h"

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

using RDOutcome = TableOutcome<RDReply>;

// The client side of a Red Dog table over any link to Kelvary.
class RDTestTable : public GameTestTable<RDReply> {
public:
    explicit RDTestTable(CasinoLink& link) : GameTestTable(link) {}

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

private:
    RDReply parseReply(mms::MMSIncomingMessage message) const override;
};

}  // namespace kelvary_testing
