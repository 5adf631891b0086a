/*
 * Ranks cards for sorting and for valuing, which differ only in the joker: it sorts at 15 but
 * counts 14.
 */
#include "PGPCardOrder.h"

#include <utility>

namespace kelvary {

int PGPCardOrder::key(const Card& card)
{
    if (card.isJoker())
        return JOKER_KEY;
    return card.rank() == Card::ACE ? ACE_HIGH : card.rank();
}

int PGPCardOrder::rank(const Card& card) { return card.isJoker() ? ACE_HIGH : key(card); }

std::vector<Card> PGPCardOrder::sorted(std::vector<Card> cards)
{
    // Not stable: two nines followed by an ace come out as ace, second nine, first nine.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            if (key(cards[j]) > key(cards[i]))
                std::swap(cards[i], cards[j]);
        }
    }
    return cards;
}

}  // namespace kelvary
