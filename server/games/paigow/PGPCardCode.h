#pragma once

#include "Card.h"

#include <cstdint>
#include <optional>

namespace kelvary {

// The card code of Pai Gow's messages: suit index × 13 + rank index, with the suits in the order
// diamonds, hearts, clubs, spades and the ranks from the two (0) to the ace (12); 0x40 is the
// joker.
class PGPCardCode {
public:
    static constexpr std::uint8_t JOKER = 0x40;

    static std::uint8_t encode(const Card& card);
    // Nothing for a byte that is no card of this game.
    static std::optional<Card> decode(std::uint8_t code);
};

}  // namespace kelvary
