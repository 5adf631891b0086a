/*
 * Builds decks and groups of cards as byte codes from 0 to 51. A test shuffles a full deck, picks
 * the cards it wants and moves them to the front, where they are dealt first. The last function
 * builds stacks that are wrong on purpose.
 */
#include "TestDecks.h"

#include "CardCode.h"

#include <algorithm>
#include <numeric>

namespace kelvary_testing {

namespace {

constexpr int RANKS = 13;
constexpr int SUITS = 4;
constexpr std::size_t DECK = 52;
constexpr int STRAIGHT = 5;

// The rank wraps within its suit, so suit 1 with rank 13 gives 13 + 0 = 13 and not the first card
// of suit 2.
std::uint8_t code(int suit, int rank) { return static_cast<std::uint8_t>(suit * RANKS + rank % RANKS); }

}  // namespace

std::vector<std::uint8_t> shuffledDeck(std::mt19937& random)
{
    std::vector<std::uint8_t> deck(DECK);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

void moveToFront(std::vector<std::uint8_t>& deck, const std::vector<std::uint8_t>& cards)
{
    // The cards are removed before they are inserted, so a full deck still holds each card once.
    // `cards` must not be `deck` itself, and a card repeated in it would be repeated in the
    // result.
    std::erase_if(deck, [&](std::uint8_t card) { return std::find(cards.begin(), cards.end(), card) != cards.end(); });
    deck.insert(deck.begin(), cards.begin(), cards.end());
}

std::vector<std::uint8_t> straightFlushFrom(int suit, int rank)
{
    std::vector<std::uint8_t> cards;
    // From rank index 9 the steps give 9, 10, 11, 12 and 0, which is where the wrap in code() is
    // needed.
    for (int step = 0; step < STRAIGHT; ++step)
        cards.push_back(code(suit, rank + step));
    return cards;
}

std::vector<std::uint8_t> fourOf(int rank)
{
    std::vector<std::uint8_t> cards;
    for (int suit = 0; suit < SUITS; ++suit)
        cards.push_back(code(suit, rank));
    return cards;
}

std::vector<std::vector<std::uint8_t>> stacksOutsideTheDeck()
{
    constexpr std::uint8_t PAST_THE_DECK = 52;
    constexpr std::uint8_t NO_CARD = 255;
    // 53 entries: codes 0 to 51 and then 0 again, so no single code is out of range.
    std::vector<std::uint8_t> tooLong(DECK + 1);
    for (std::size_t index = 0; index < tooLong.size(); ++index)
        tooLong[index] = static_cast<std::uint8_t>(index % DECK);
    return {{H(9), H(13), PAST_THE_DECK}, {H(9), H(9)}, {H(9), NO_CARD}, tooLong};
}

}  // namespace kelvary_testing
