// Where the generated blackjack table puts its parts, read back with the client's configuration
// store and image reader: on the 640 x 480 screen and clear of each other where the player
// must read them.
#include "GeneratedLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using datagen_test::Area;
using datagen_test::GeneratedLayout;

const std::vector<std::string> kConfigurations{"main", "ZVT", "login", "MainMenu", "BlackJack"};

std::string hand(std::int32_t box, std::int32_t slot) { return std::to_string(box) + std::to_string(slot); }

// The client never makes a button smaller than its skin: the corner and edge pieces of its up
// look.
Area buttonOnScreen(GeneratedLayout& table, const std::string& button)
{
    const auto piece = [&table, &button](const char* name) {
        return table.image(button + ".Button.upAndUntoggledAndEnabled.CompoundBitmap." + name + ".file");
    };
    Area area = table.boundsOf(button);
    area.width = std::max(area.width, piece("northwest").width + piece("north").width + piece("northeast").width);
    area.height = std::max(area.height, piece("northwest").height + piece("west").height + piece("southwest").height);
    return area;
}

// The table's own buttons lie on the screen, as wide as their skins make them.
void expectTheButtonsOnTheScreen(GeneratedLayout& table)
{
    for (const char* button : {"BlackJack.buttons.deal", "BlackJack.buttons.animateArrows"}) {
        const Area area = buttonOnScreen(table, button);
        EXPECT_TRUE(area.onScreen()) << button << ": " << area;
    }
}

// Wherever the turn pointer stands, the dealer's total stays readable.
void expectThePointerClearOfTheDealersTotal(GeneratedLayout& table)
{
    const Area total = table.boundsOf("BlackJack.labels.dealerPoints");
    const Area pointer = table.boundsOf("BlackJack.animations.pointer");
    for (std::int32_t box = 0; box < 3; ++box) {
        for (std::int32_t slot = 0; slot < 3; ++slot) {
            const std::string position = "BlackJack.animations.pointer.positions.position" + hand(box, slot);
            const Area at{table.number(position + ".x"), table.number(position + ".y"), pointer.width, pointer.height};
            EXPECT_FALSE(at.overlaps(total)) << "pointer " << at << " at hand " << hand(box, slot) << ", total " << total;
        }
    }
}

void expectTheResultsOfASplitBoxSideBySide(GeneratedLayout& table)
{
    const std::string results = "BlackJack.labels.resultDisplays.resultDisplay";
    for (std::int32_t box = 0; box < 3; ++box) {
        const Area first = table.boundsOf(results + hand(box, 1));
        const Area second = table.boundsOf(results + hand(box, 2));
        EXPECT_FALSE(first.overlaps(second)) << "box " << box << ": " << first << " and " << second;
        EXPECT_TRUE(first.onScreen() && second.onScreen()) << "box " << box;
    }
}

// A stack spreads an amount over one place per denomination it needs; with fewer places than
// denominations some amount falls back to one mixed stack, with an error in the log.
void expectAPlaceForEachDenominationOnEveryStack(GeneratedLayout& table)
{
    std::vector<std::string> stacks;
    for (std::int32_t box = 0; box < 3; ++box) {
        const std::string b = std::to_string(box);
        for (const char* kind : {"super7Chips", "super7WinChips", "insureChips"})
            stacks.push_back(std::string("BlackJack.bettingChips.") + kind + ".stack" + b);
        for (std::int32_t slot = 0; slot < 3; ++slot) {
            stacks.push_back("BlackJack.bettingChips.playerChips.stack" + hand(box, slot));
            stacks.push_back("BlackJack.bettingChips.playerWinChips.stack" + hand(box, slot));
        }
    }
    for (const std::string& stack : stacks) {
        const std::int32_t denominations = table.number(stack + ".ChipStack.denominators.elements");
        EXPECT_GT(denominations, 1) << stack;
        EXPECT_GE(table.number(stack + ".ChipStack.tablePositions.elements"), denominations) << stack;
    }
}

// One set, made once: each generation takes seconds.
TEST(DatagenBlackJackLayout, KeepsTheTablesPartsOnTheScreenAndApart)
{
    GeneratedLayout table(kConfigurations, "");
    expectTheButtonsOnTheScreen(table);
    expectThePointerClearOfTheDealersTotal(table);
    expectTheResultsOfASplitBoxSideBySide(table);
    expectAPlaceForEachDenominationOnEveryStack(table);
}

}  // namespace
