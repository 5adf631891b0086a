#pragma once

#include <array>
#include <cstdint>

namespace kelvary_testing {

// The exact return of Free Ride for the strategy "let a unit ride when the cards seen so far
// already pay (a pair of tens or better, two pairs, three or four of a kind), pass otherwise".
//
// A round is decided by its five cards and by which of them came when: the player's three,
// then the first community card, then the second. Every set of five cards arises from
// 5 × 4 = 20 such orders (the second community card, then the first, out of the set; the rest
// are the player's), each as likely as any other. So the return is the sum over all C(52,5)
// sets and their 20 orders of the net win in units, over C(52,5) × 20.
//
// Cards here are 0..51: rank index card % 13 (0 = two .. 12 = ace), suit card / 13. Hands are
// valued by the table's rules, written out again here independently of the engine.
class FRExactReturn {
public:
    using Hand = std::array<int, 5>;

    struct Fraction {
        std::int64_t numerator = 0;
        std::int64_t denominator = 1;
        double value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    };

    // The category the pay table pays: a single pair below tens counts as nothing.
    static int paidCategory(const Hand& cards);
    // The pay table's multiple of every unit staked.
    static std::int64_t multiple(int category);
    // Whether the first `count` (three or four) cards already make a paying hand.
    static bool alreadyPays(const Hand& cards, int count);
    static Fraction rideWhenPayingReturn();
    // A card of this numbering from a card code of the protocol (rank code % 13 with 0 the ace).
    static int fromCode(std::uint8_t code);
};

}  // namespace kelvary_testing
