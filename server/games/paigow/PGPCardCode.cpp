#include "PGPCardCode.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace kelvary {

namespace {

constexpr int RANK_INDEXES = 13;
constexpr int ACE_INDEX = 12;
// The lowest rank, the two, has rank index 0.
constexpr int TWO = 2;
// Card suits (hearts 1, spades 2, diamonds 3, clubs 4) by this game's suit index.
constexpr std::array<int, 4> SUIT_OF_INDEX = {3, 1, 4, 2};

}  // namespace

std::uint8_t PGPCardCode::encode(const Card& card)
{
    if (card.isJoker())
        return JOKER;
    const auto suitIndex =
        std::distance(SUIT_OF_INDEX.begin(), std::find(SUIT_OF_INDEX.begin(), SUIT_OF_INDEX.end(), card.suit()));
    const int rankIndex = card.rank() == Card::ACE ? ACE_INDEX : card.rank() - TWO;
    return static_cast<std::uint8_t>(suitIndex * RANK_INDEXES + rankIndex);
}

std::optional<Card> PGPCardCode::decode(std::uint8_t code)
{
    if (code == JOKER)
        return Card::joker();
    const std::size_t suitIndex = code / RANK_INDEXES;
    if (suitIndex >= SUIT_OF_INDEX.size())
        return std::nullopt;
    const int rankIndex = code % RANK_INDEXES;
    return Card(rankIndex == ACE_INDEX ? Card::ACE : rankIndex + TWO, SUIT_OF_INDEX[suitIndex]);
}

}  // namespace kelvary
