#pragma once

#include <cstdint>

namespace kelvary {

// The blackjack game's codes: the subtype that begins every blackjack message.
enum BJSubtype : std::int32_t {
    BJ_START = 200,
    BJ_HIT = 201,
    BJ_DOUBLE = 202,
    BJ_SPLIT = 203,
    BJ_STAND = 204,
    BJ_HAND = 205,
    BJ_BUST = 206,
    BJ_WIN = 207,
    BJ_LOSE = 208,
    BJ_PUSH = 209,
    BJ_BLACKJACK = 210,
    BJ_DEALER_CARDS = 211,
    BJ_HAND_STATUS = 212,
    BJ_END_ROUND = 213,
    BJ_INSURE = 214,
    BJ_FINISH_OPENING = 215,
    BJ_ROUND = 217,
    BJ_SUPER7_RESULT = 218,
    BJ_CHECK_BJ = 219,
    BJ_STACK_DECK = 220,
    BJ_END_GAME = 299,
};

// The result codes of a settled hand.
enum BJResult : int {
    BJ_RESULT_WIN = 1,
    BJ_RESULT_BLACKJACK = 2,
    BJ_RESULT_LOSS = 3,
    BJ_RESULT_BUST = 4,
    BJ_RESULT_LOSS_INSURED = 5,
    BJ_RESULT_PUSH = 6,
    BJ_RESULT_BLACKJACK_PUSH_INSURED = 9,
};

}  // namespace kelvary
