#pragma once

#include <cstdint>
#include <vector>

namespace kelvary {

// Random orders drawn from the process's generator by rejection: each output position draws
// source positions until it finds one not yet taken, which gives a uniform permutation.
class Shuffler {
public:
    // `decks` copies of the codes 0..cardsPerDeck-1, deck after deck, in random order.
    static std::vector<std::uint8_t> shoe(int decks, int cardsPerDeck);
    // The same values in random order.
    static std::vector<double> shuffle(const std::vector<double>& values);

private:
    // A random order of the positions 0..size-1; a draw r picks position r * first * second,
    // multiplied in that order.
    static std::vector<std::size_t> permutation(std::size_t size, double first, double second);
};

}  // namespace kelvary
