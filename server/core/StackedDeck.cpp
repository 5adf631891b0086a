/*
 * Checks a list of preset codes and merges it into the next deal. A caller validates against the
 * rules for its holder, stores the codes with stack, and then uses either layOver or onTopOf; both
 * consume the pending codes, so a stack serves one deal.
 */
#include "StackedDeck.h"

#include "CasinoExceptions.h"

#include <algorithm>
#include <bitset>
#include <string>

namespace kelvary {

namespace {

constexpr std::size_t CARDS_PER_DECK = 52;
constexpr std::size_t CODE_VALUES = 256;

[[noreturn]] void refuseCode(std::uint8_t code, std::string_view fault)
{
    throw MessageNAKException("Stacked card code " + std::to_string(code) + " " + std::string(fault));
}

}  // namespace

StackedDeck::Rules StackedDeck::shoe(std::size_t length)
{
    return {.length = length, .holder = "shoe", .codes = CARDS_PER_DECK, .outside = "is no card", .repeated = {}};
}

StackedDeck::Rules StackedDeck::deck(std::size_t cards, std::string_view repeated)
{
    return {.length = cards, .holder = "deck", .codes = cards, .outside = "is no card", .repeated = repeated};
}

void StackedDeck::validate(const std::vector<std::uint8_t>& codes, const Rules& rules)
{
    if (codes.size() > rules.length)
        throw MessageNAKException("A stacked deck longer than the " + std::string(rules.holder));
    // One flag for each value a byte can take, so a code is a valid index whatever the rules
    // allow.
    std::bitset<CODE_VALUES> seen;
    for (const std::uint8_t code : codes) {
        if (code >= rules.codes)
            refuseCode(code, rules.outside);
        if (!rules.repeated.empty() && seen.test(code))
            refuseCode(code, rules.repeated);
        seen.set(code);
    }
}

void StackedDeck::layOver(std::vector<std::uint8_t>& shoe)
{
    if (!codes_)
        return;
    // Codes beyond the end of the shoe are not copied, yet the whole stack is dropped below.
    const std::size_t count = std::min(codes_->size(), shoe.size());
    std::copy_n(codes_->begin(), count, shoe.begin());
    codes_.reset();
}

std::vector<std::uint8_t> StackedDeck::onTopOf(std::vector<std::uint8_t> deck)
{
    if (!codes_)
        return deck;
    std::vector<std::uint8_t> dealt = std::move(*codes_);
    codes_.reset();
    // Stacking 5, 9 on a deck of 9, 2, 5, 7 gives 5, 9, 2, 7. Every copy of a stacked code leaves
    // the deck, which suits a deck without repeats.
    std::erase_if(deck, [&dealt](std::uint8_t code) { return std::find(dealt.begin(), dealt.end(), code) != dealt.end(); });
    dealt.insert(dealt.end(), deck.begin(), deck.end());
    return dealt;
}

}  // namespace kelvary
