#pragma once

#include "CasinoLink.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// One video poker reply as the client reads it: the 14-byte header and the part after it.
struct VPReply {
    std::int32_t status = 0;
    std::size_t headerSize = 0;
    std::int32_t code = 0;
    std::int32_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
    std::int16_t d = 0;
    std::vector<std::uint8_t> secondPart;
};

// Everything one request caused, sorted by kind.
struct VPOutcome {
    std::vector<VPReply> replies;
    std::vector<mms::MMSIncomingMessage> tables;  // pay-table replies, which have no header
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;

    bool refused() const;
    // The reply with that code; fails the test when there is none.
    const VPReply& reply(std::int32_t code) const;
    bool has(std::int32_t code) const;
};

// The client side of the video poker machine over any link to Kelvary.
class VPTestMachine {
public:
    static constexpr std::int32_t START = 700;
    static constexpr std::int32_t DEAL = 701;
    static constexpr std::int32_t NEW_CARDS = 702;
    static constexpr std::int32_t DRAW = 703;
    static constexpr std::int32_t RESULT = 704;
    static constexpr std::int32_t STACK = 705;
    static constexpr std::int32_t START_ROUND = 706;
    static constexpr std::int32_t END_ROUND = 707;
    static constexpr std::int32_t PAY_TABLE = 708;
    static constexpr std::int32_t END_GAME = 799;

    explicit VPTestMachine(CasinoLink& link) : link_(link) {}

    VPOutcome start(std::int16_t variation);
    VPOutcome startRound() { return send(START_ROUND); }
    VPOutcome deal(std::int32_t bet, std::int16_t denomination) { return send(DEAL, bet, denomination); }
    // Positions as bytes; `count` is what the header announces.
    VPOutcome draw(const std::vector<std::int8_t>& positions, std::int16_t count);
    VPOutcome draw(const std::vector<std::int8_t>& positions)
    {
        return draw(positions, static_cast<std::int16_t>(positions.size()));
    }
    VPOutcome endRound() { return send(END_ROUND); }
    VPOutcome payTable() { return send(PAY_TABLE); }
    VPOutcome stackDeck(const std::vector<std::uint8_t>& codes, std::int16_t count);
    VPOutcome stackDeck(const std::vector<std::uint8_t>& codes)
    {
        return stackDeck(codes, static_cast<std::int16_t>(codes.size()));
    }
    VPOutcome endGame() { return send(END_GAME); }
    // A request by its header fields.
    VPOutcome send(std::int32_t code, std::int32_t a = 0, std::int16_t b = 0, std::int16_t c = 0);

    // A complete round on a stacked deck: the stacked cards are dealt, `positions` replaced.
    VPOutcome playStacked(const std::vector<std::uint8_t>& deck, std::int32_t bet, std::int16_t denomination,
                          const std::vector<std::int8_t>& positions = {});

    std::int32_t balance();
    VPOutcome exchange(const mms::MMSOutgoingMessage& request);

private:
    CasinoLink& link_;
};

// A card code from rank (1 ace .. 13 king) and suit (1 hearts, 2 spades, 3 diamonds, 4 clubs).
std::uint8_t card(int rank, int suit);
inline constexpr std::uint8_t JOKER = 52;

// The pay tables as the machines print them: coins paid for 1..5 coins, by result id.
using VPRow = std::array<std::int32_t, 5>;
// The row of a result id in a variation; all zero when the variation does not pay it.
VPRow payRow(int variation, int resultId);

}  // namespace kelvary_testing
