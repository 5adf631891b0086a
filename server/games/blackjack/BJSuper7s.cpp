/*
 * Rates the Super 7s bet by counting sevens from the first card on, stopping at the first other
 * card.
 */
#include "BJSuper7s.h"

#include <array>

namespace kelvary {

namespace {

// Indexed by Code, so both must keep the same order.
constexpr std::array<std::int32_t, 6> ODDS = {0, 3, 50, 100, 500, 5000};

// A card not yet dealt counts as no seven, so two cards suffice.
bool isSeven(const std::vector<Card>& cards, std::size_t index)
{
    return index < cards.size() && cards[index].rank() == BJSuper7s::SEVEN;
}

}  // namespace

BJSuper7s::Code BJSuper7s::code(const std::vector<Card>& firstCards)
{
    if (!isSeven(firstCards, 0))
        return NO_SEVEN;
    if (!isSeven(firstCards, 1))
        return ONE_SEVEN;
    const bool firstTwoSuited = firstCards[0].suit() == firstCards[1].suit();
    if (!isSeven(firstCards, 2))
        return firstTwoSuited ? TWO_SUITED_SEVENS : TWO_SEVENS;
    const bool allSuited = firstTwoSuited && firstCards[1].suit() == firstCards[2].suit();
    return allSuited ? THREE_SUITED_SEVENS : THREE_SEVENS;
}

std::int32_t BJSuper7s::odds(Code code) { return ODDS[static_cast<std::size_t>(code)]; }

}  // namespace kelvary
