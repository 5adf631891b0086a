/*
 * Draws a random order of positions and turns it into card codes or reordered values. Both public
 * methods go through permutation, which advances the shared generator, so a call changes what
 * later draws in the process return.
 */
#include "Shuffler.h"

#include "RandomSource.h"

namespace kelvary {

std::vector<std::size_t> Shuffler::permutation(std::size_t size, double first, double second)
{
    Random48& random = RandomSource::generator();
    // Bytes rather than bits: the flags are read on every one of the many rejected draws.
    std::vector<std::uint8_t> taken(size, 0);
    std::vector<std::size_t> order;
    order.reserve(size);
    while (order.size() < size) {
        std::size_t index = 0;
        do {
            // A draw is below 1, so first * second must equal size; otherwise an index could pass
            // the end of taken, or the loop could never finish. With 52 and 8, a draw of 0.5 picks
            // position 208.
            index = static_cast<std::size_t>(random.nextDouble() * first * second);
        } while (taken[index] != 0);
        taken[index] = 1;
        order.push_back(index);
    }
    return order;
}

std::vector<std::uint8_t> Shuffler::shoe(int decks, int cardsPerDeck)
{
    const auto perDeck = static_cast<std::size_t>(cardsPerDeck);
    const std::size_t size = static_cast<std::size_t>(decks) * perDeck;
    std::vector<std::uint8_t> cards;
    cards.reserve(size);
    // The remainder drops the deck number: position 60 with 52 cards per deck becomes code 8.
    for (const std::size_t position : permutation(size, cardsPerDeck, decks))
        cards.push_back(static_cast<std::uint8_t>(position % perDeck));
    return cards;
}

std::vector<double> Shuffler::shuffle(const std::vector<double>& values)
{
    std::vector<double> shuffled;
    shuffled.reserve(values.size());
    for (const std::size_t position : permutation(values.size(), static_cast<double>(values.size()), 1.0))
        shuffled.push_back(values[position]);
    return shuffled;
}

}  // namespace kelvary
