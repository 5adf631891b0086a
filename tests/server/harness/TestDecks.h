#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace kelvary_testing {

// Decks for the stacking hook of the poker tables, in their card codes: suit × 13 + rank index.

// All 52 cards, shuffled.
std::vector<std::uint8_t> shuffledDeck(std::mt19937& random);

// `cards` taken out of `deck` and put on its top, in their order, so that they are dealt first.
void moveToFront(std::vector<std::uint8_t>& deck, const std::vector<std::uint8_t>& cards);

// Five of `suit` in a row from `rank`, past the ace to the two: a straight or royal flush.
std::vector<std::uint8_t> straightFlushFrom(int suit, int rank);

// The four cards of `rank`.
std::vector<std::uint8_t> fourOf(int rank);

// Stacks a card table must refuse, in the codes of CardCode.h: each starts with the nine of
// hearts, then a card past the deck, the same card again, a byte no card has, or the whole deck
// and one card more.
std::vector<std::vector<std::uint8_t>> stacksOutsideTheDeck();

}  // namespace kelvary_testing
