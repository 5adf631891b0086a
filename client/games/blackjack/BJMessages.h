#pragma once

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace blackjack {

// The codes that begin every blackjack message.
enum class BJCode : std::int32_t {
    Start = 200,
    Hit = 201,
    Double = 202,
    Split = 203,
    Stand = 204,
    Hand = 205,
    Bust = 206,
    Win = 207,
    Lose = 208,
    Push = 209,
    Blackjack = 210,
    DealerCards = 211,
    HandStatus = 212,
    EndRound = 213,
    Insure = 214,
    FinishOpening = 215,
    Round = 217,
    Super7Result = 218,
    CheckBlackjack = 219,
    StackDeck = 220,
    EndGame = 299,
};

// One blackjack message as the server sent it: the 16-byte header and, when it names cards,
// their codes; the round id rides in the second part of the round reply.
struct BJReply {
    std::int32_t status = 0;
    std::int32_t code = 0;
    std::int32_t amountA = 0;
    std::int32_t amountB = 0;
    std::int16_t handIndex = 0;
    std::vector<std::uint8_t> cards;
    std::optional<std::uint32_t> roundId;
};

// Builds the table's requests (a message cannot be copied, so each comes on the heap) and reads
// the server's replies.
class BJMessages {
public:
    static constexpr std::int32_t kBlackjackGame = 1;

    static std::unique_ptr<mms::MMSOutgoingMessage> request(BJCode code, std::int32_t amountA = 0, std::int32_t amountB = 0,
                                           std::int16_t handIndex = 0);
    // The game start with the table's variation (1 when the Super 7s side bet is on).
    static std::unique_ptr<mms::MMSOutgoingMessage> start(std::int32_t variation);
    static std::unique_ptr<mms::MMSOutgoingMessage> betLimits(std::int32_t variation);
    // The test hook that puts the cards at the top of the next shoe.
    static std::unique_ptr<mms::MMSOutgoingMessage> stackDeck(const std::vector<std::uint8_t>& cards);
    // Nothing when the header is missing or short.
    static std::optional<BJReply> read(const mms::MMSIncomingMessage& message);
};

}  // namespace blackjack
