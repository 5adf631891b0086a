/*
 * Checks that a format text is expanded only when its conversions match the arguments passed with
 * it, and gives an empty optional otherwise. The first test runs a table of texts, nearly all
 * through savedGame, which fixes the arguments at a string and an int; the second passes other
 * argument types directly.
 */
#include "base/CheckedFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using zvt::formatChecked;

// Formats a data text for a caller that passes a game name and a round number.
std::optional<std::string> savedGame(const std::string& format)
{
    return formatChecked(format, "Roulette", 42);
}

TEST(CheckedFormatTest, AcceptsOnlyConversionsThatFitTheArguments)
{
    // A text may use fewer conversions than there are arguments, but not more. Width 999 is
    // accepted and pads 42 with 997 blanks, while 9999 is refused.
    const struct {
        std::string format;
        std::optional<std::string> expected;
    } cases[] = {
        {"Resume %s round %d?", "Resume Roulette round 42?"},
        {"%-10s|%5d|%x", std::nullopt},  // a third conversion without an argument
        {"%-10s|%5d", "Roulette  |   42"},
        {"%s only", "Roulette only"},
        {"No conversions, 100%%", "No conversions, 100%"},
        {"%d %s", std::nullopt},
        {"%s %s", std::nullopt},
        {"%s %f", std::nullopt},
        {"%s %n", std::nullopt},
        {"%s %p", std::nullopt},
        {"%s %*d", std::nullopt},
        {"%1$s %2$d", std::nullopt},
        {"%s %ld", std::nullopt},
        {"%s %lld", std::nullopt},
        {"%s %9999d", std::nullopt},
        {"%s %.9999d", std::nullopt},
        {"%s %999d", "Roulette " + std::string(997, ' ') + "42"},
        {"%.3s %c", "Rou *"},
        {"trailing %", std::nullopt},
        {"%s %d %", std::nullopt},
        {"", ""},
    };
    for (const auto& c : cases) {
        // This one row needs a character as its second argument, so it bypasses savedGame.
        EXPECT_EQ(c.format == "%.3s %c" ? formatChecked(c.format, "Roulette", '*') : savedGame(c.format), c.expected)
            << c.format;
    }
}

TEST(CheckedFormatTest, RealNumbersAndStringArguments)
{
    EXPECT_EQ(formatChecked("%.2f%%", 12.5), "12.50%");
    // A double is refused for %d, not converted to 12.
    EXPECT_EQ(formatChecked("%d", 12.5), std::nullopt);
    EXPECT_EQ(formatChecked("%s wins", std::string("Player")), "Player wins");
    EXPECT_EQ(formatChecked("%u chips, %X", 7U, 255), "7 chips, FF");
}

}  // namespace
