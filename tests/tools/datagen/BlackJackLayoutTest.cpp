// Where the generated blackjack table puts its parts, read back with the client's configuration
// store and image reader: on the 640 x 480 screen and clear of each other where the player
// must read them.
#include "base/ConfigStore.h"
#include "DataSet.h"
#include "platform/PngReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kScreenWidth = 640;
constexpr std::int32_t kScreenHeight = 480;
const std::vector<std::string> kConfigurations{"main", "ZVT", "login", "MainMenu", "BlackJack"};

struct Area {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool overlaps(const Area& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool onScreen() const { return x >= 0 && y >= 0 && x + width <= kScreenWidth && y + height <= kScreenHeight; }
};

std::ostream& operator<<(std::ostream& out, const Area& area)
{
    return out << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}

std::string hand(std::int32_t box, std::int32_t slot) { return std::to_string(box) + std::to_string(slot); }

// The whole set made into a fresh directory and loaded as the client loads it; the directory
// goes with it.
class BlackJackLayout {
public:
    BlackJackLayout() : directory_(freshDirectory())
    {
        datagen::DataSet(directory_).generate();
        const fs::path previous = fs::current_path();
        fs::current_path(directory_);
        for (const std::string& name : kConfigurations) {
            store_.load(name);
        }
        fs::current_path(previous);
    }
    ~BlackJackLayout()
    {
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }
    BlackJackLayout(const BlackJackLayout&) = delete;
    BlackJackLayout& operator=(const BlackJackLayout&) = delete;

    std::int32_t number(const std::string& key)
    {
        std::int32_t value = 0;
        EXPECT_TRUE(store_.getInt(key, "", value)) << key;
        return value;
    }

    Area boundsOf(const std::string& component)
    {
        const std::string c = component + ".Component.";
        return {number(c + "x"), number(c + "y"), number(c + "width"), number(c + "height")};
    }

    // The client never makes a button smaller than its skin: the corner and edge pieces of its
    // up look.
    Area buttonOnScreen(const std::string& button)
    {
        const auto piece = [this, &button](const char* name) {
            return picture(button + ".Button.upAndUntoggledAndEnabled.CompoundBitmap." + name + ".file");
        };
        Area area = boundsOf(button);
        area.width = std::max(area.width, piece("northwest").width + piece("north").width + piece("northeast").width);
        area.height = std::max(area.height, piece("northwest").height + piece("west").height + piece("southwest").height);
        return area;
    }

private:
    static fs::path freshDirectory()
    {
        std::string pattern = (fs::temp_directory_path() / "datagen-layout-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    zvt::platform::PngImage picture(const std::string& key)
    {
        const char* file = nullptr;
        EXPECT_TRUE(store_.lookup(key, "", &file)) << key;
        std::ifstream in(directory_ / (file == nullptr ? "" : file), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return zvt::platform::PngReader::read(bytes).value_or(zvt::platform::PngImage{});
    }

    fs::path directory_;
    zvt::ConfigStore store_;
};

// The table's own buttons lie on the screen, as wide as their skins make them.
void expectTheButtonsOnTheScreen(BlackJackLayout& table)
{
    for (const char* button : {"BlackJack.buttons.deal", "BlackJack.buttons.animateArrows"}) {
        const Area area = table.buttonOnScreen(button);
        EXPECT_TRUE(area.onScreen()) << button << ": " << area;
    }
}

// Wherever the turn pointer stands, the dealer's total stays readable.
void expectThePointerClearOfTheDealersTotal(BlackJackLayout& table)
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

void expectTheResultsOfASplitBoxSideBySide(BlackJackLayout& table)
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
void expectAPlaceForEachDenominationOnEveryStack(BlackJackLayout& table)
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
    BlackJackLayout table;
    expectTheButtonsOnTheScreen(table);
    expectThePointerClearOfTheDealersTotal(table);
    expectTheResultsOfASplitBoxSideBySide(table);
    expectAPlaceForEachDenominationOnEveryStack(table);
}

}  // namespace
