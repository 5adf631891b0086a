#pragma once

#include "CardCode.h"
#include "GameTestTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvary_testing {

enum BRTestCode : std::int32_t {
    BR_START = 1400,
    BR_ROUND = 1401,
    BR_DEAL = 1402,
    BR_BATTLE = 1403,
    BR_SURRENDER = 1404,
    BR_END_ROUND = 1405,
    BR_STACK_DECK = 1498,
    BR_END_GAME = 1499,
};

// One Battle Royal reply as the client reads it.
struct BRReply {
    std::int32_t status = 0;
    std::int32_t partCount = 0;
    std::size_t firstPartSize = 0;
    std::int32_t code = 0;
    std::int32_t bet = 0;
    std::int32_t paid = 0;
    std::int16_t cardCount = 0;
    std::int16_t result = 0;
    std::optional<std::int32_t> round;  // only a deal's reply has one
    std::vector<std::uint8_t> cards;
};

using BROutcome = TableOutcome<BRReply>;

// The client side of a Battle Royal table over any link to Kelvary.
class BRTestTable : public GameTestTable<BRReply> {
public:
    explicit BRTestTable(CasinoLink& link) : GameTestTable(link) {}

    BROutcome start();
    BROutcome round() { return send(BR_ROUND); }
    BROutcome deal(std::int32_t bet) { return send(BR_DEAL, bet); }
    BROutcome battle() { return send(BR_BATTLE); }
    BROutcome surrender() { return send(BR_SURRENDER); }
    BROutcome endRound() { return send(BR_END_ROUND); }
    BROutcome endGame() { return send(BR_END_GAME); }
    BROutcome stackDeck(const std::vector<std::uint8_t>& codes);

    // Any request: the client's 16-byte part 0 with the code and one amount.
    BROutcome send(std::int32_t code, std::int32_t amount = 0);

private:
    BRReply parseReply(mms::MMSIncomingMessage message) const override;
};

}  // namespace kelvary_testing
