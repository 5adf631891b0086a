/*
 * Checks how a prepared run of card codes is vetted and then placed at the front of a shoe or
 * deck. The table-driven half passes codes and rules to the static validate and compares the
 * refusal text, which also fixes the order in which faults are found. The other half follows a
 * StackedDeck object: stack stores codes, and layOver or onTopOf uses them up, leaving nothing
 * pending for the next deal.
 */
#include "CasinoExceptions.h"
#include "StackedDeck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kelvary {
namespace {

constexpr std::size_t SIX_DECKS = 312;
constexpr std::size_t JOKER_DECK = 53;

// The refusal's text; empty when the stack is accepted.
std::string refusalOf(const std::vector<std::uint8_t>& codes, const StackedDeck::Rules& rules)
{
    // Only a MessageNAKException counts as a refusal; another exception type would escape and fail
    // the test.
    try {
        StackedDeck::validate(codes, rules);
    } catch (const MessageNAKException& refused) {
        return refused.what();
    }
    return {};
}

struct ValidationCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only characters GoogleTest allows there.
    const char* name;
    StackedDeck::Rules rules;
    std::vector<std::uint8_t> codes;
    std::string refusal;
};

// Names the case in the test's name and in failures.
void PrintTo(const ValidationCase& stack, std::ostream* out) { *out << stack.name; }

class StackedDeckValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(StackedDeckValidation, NamesTheFirstFault)
{
    const ValidationCase& stack = GetParam();
    EXPECT_EQ(refusalOf(stack.codes, stack.rules), stack.refusal);
}

// With 53 codes the valid range is 0 to 52, so 52 passes and 53 is refused. No text is given for
// repeats, and the joker may then appear twice.
const StackedDeck::Rules JOKER_MACHINE{
    .length = JOKER_DECK, .holder = "deck", .codes = JOKER_DECK, .outside = "is not in the deck", .repeated = {}};

// Length is judged first: 53 zeros are refused as too long, although they also repeat. After that
// the codes are taken in order and the first fault wins, so 7, 7, 99 reports the repeat while 99,
// 7, 7 reports the code outside. In a shoe, 312 copies of 51 pass, because several decks share a
// code.
INSTANTIATE_TEST_SUITE_P(
    Stacks, StackedDeckValidation,
    testing::Values(
        ValidationCase{"EmptyStack", StackedDeck::deck(52, "given twice"), {}, ""},
        ValidationCase{"AShoeTakesRepeats", StackedDeck::shoe(SIX_DECKS), std::vector<std::uint8_t>(SIX_DECKS, 51), ""},
        ValidationCase{"LongerThanTheShoe", StackedDeck::shoe(SIX_DECKS), std::vector<std::uint8_t>(SIX_DECKS + 1, 0),
                       "A stacked deck longer than the shoe"},
        ValidationCase{"NoCardInTheShoe", StackedDeck::shoe(SIX_DECKS), {3, 52, 200}, "Stacked card code 52 is no card"},
        ValidationCase{"AWholeDeck", StackedDeck::deck(52, "given twice"), {51, 0, 26}, ""},
        ValidationCase{"LongerThanTheDeck", StackedDeck::deck(52, "given twice"), std::vector<std::uint8_t>(53, 0),
                       "A stacked deck longer than the deck"},
        ValidationCase{"GivenTwice", StackedDeck::deck(52, "given twice"), {5, 9, 5}, "Stacked card code 5 given twice"},
        ValidationCase{"Repeated", StackedDeck::deck(52, "is repeated"), {7, 7}, "Stacked card code 7 is repeated"},
        ValidationCase{"ARepeatBeforeACodeOutside", StackedDeck::deck(52, "is repeated"), {7, 7, 99},
                       "Stacked card code 7 is repeated"},
        ValidationCase{"ACodeOutsideBeforeARepeat", StackedDeck::deck(52, "is repeated"), {99, 7, 7},
                       "Stacked card code 99 is no card"},
        ValidationCase{"TheMachinesJokerTwice", JOKER_MACHINE, {52, 52}, ""},
        ValidationCase{"PastTheMachinesDeck", JOKER_MACHINE, {0, 53}, "Stacked card code 53 is not in the deck"}),
    [](const testing::TestParamInfo<ValidationCase>& info) { return info.param.name; });

TEST(StackedDeck, LaysItsCodesOverTheShoeOnce)
{
    StackedDeck stacked;
    stacked.stack({7, 8, 9});
    std::vector<std::uint8_t> shortShoe{1, 2};
    stacked.layOver(shortShoe);
    // The shoe keeps its own length: 7 and 8 replace its two cards, and the 9 that does not fit is
    // dropped instead of waiting for the next shoe.
    EXPECT_EQ(shortShoe, (std::vector<std::uint8_t>{7, 8}));
    EXPECT_EQ(stacked.pending(), 0u);
    std::vector<std::uint8_t> next{1, 2, 3};
    stacked.layOver(next);
    EXPECT_EQ(next, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(StackedDeck, PutsItsCardsOnTopOfTheDeckWithoutRepeatingThem)
{
    StackedDeck stacked;
    stacked.stack({1, 2});
    stacked.stack({9, 2});
    // The second stack replaces the first; adding to it would leave four pending.
    EXPECT_EQ(stacked.pending(), 2u);
    // 9 and 2 move from their places to the front and the rest keep their order, so the deck still
    // holds seven different cards.
    EXPECT_EQ(stacked.onTopOf({5, 4, 9, 3, 2, 1, 0}), (std::vector<std::uint8_t>{9, 2, 5, 4, 3, 1, 0}));
    EXPECT_EQ(stacked.pending(), 0u);
    EXPECT_EQ(stacked.onTopOf({5, 4, 3}), (std::vector<std::uint8_t>{5, 4, 3}));
}

}  // namespace
}  // namespace kelvary
