#pragma once

#include <cstdint>

namespace kelvary_testing {

// A card as the card tables code it: rank 1 (ace) to 13 (king), suit 1 hearts, 2 spades,
// 3 diamonds, 4 clubs.
constexpr std::uint8_t cardCode(int rank, int suit = 1)
{
    return static_cast<std::uint8_t>((suit - 1) * 13 + rank - 1);
}

// Cards of one suit, as the tests write their hands.
constexpr std::uint8_t H(int rank) { return cardCode(rank, 1); }
constexpr std::uint8_t S(int rank) { return cardCode(rank, 2); }
constexpr std::uint8_t D(int rank) { return cardCode(rank, 3); }
constexpr std::uint8_t C(int rank) { return cardCode(rank, 4); }

}  // namespace kelvary_testing
