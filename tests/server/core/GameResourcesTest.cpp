/*
 * Checks the one text table that all games share through static calls. Each init fills it anew
 * with the shared texts and then one game's own, so the game filled last decides what getString
 * finds.
 */
#include "GameResources.h"
#include "TextLines.h"

#include <gtest/gtest.h>

namespace kelvary {
namespace {

class FirstGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override
    {
        // The array is static because the returned span only points to it. Its second key also
        // exists among the shared texts, and the game's wording must win.
        static constexpr Text texts[] = {{"JCONE_Hello", "one"}, {"JCCOM_OkText", "overridden"}};
        return texts;
    }
};

class SecondGameResources : public GameResources {
protected:
    std::span<const Text> gameTexts() const override
    {
        static constexpr Text texts[] = {{"JCTWO_Hello", "two"}};
        return texts;
    }
};

TEST(GameResources, EachFillHoldsTheSharedTextsAndOneGamesTexts)
{
    FirstGameResources().init(GameResources::LANGUAGE);
    EXPECT_EQ(GameResources::getString("JCONE_Hello"), "one");
    EXPECT_EQ(GameResources::getString("JCCOM_OkText"), "overridden");
    EXPECT_EQ(GameResources::getString("JCCOM_NAKMaxBet"), "Sorry, you've exceeded the maximum bet.");

    SecondGameResources().init(GameResources::LANGUAGE);
    // The first game's key is gone and its override undone. An unknown key gives an empty text,
    // not an error.
    EXPECT_EQ(GameResources::getString("JCONE_Hello"), "");
    EXPECT_EQ(GameResources::getString("JCTWO_Hello"), "two");
    EXPECT_EQ(GameResources::getString("JCCOM_OkText"), "Click to continue");
    EXPECT_EQ(GameResources::getString("no such key"), "");
}

TEST(GameResources, PreservedTableComesBackAfterAnotherGamesFill)
{
    FirstGameResources().init(GameResources::LANGUAGE);
    {
        // Keeps the current table until the end of this block, where its destructor puts it back
        // over the second game's texts.
        const GameResources::Preserved running;
        SecondGameResources().init(GameResources::LANGUAGE);
        EXPECT_EQ(GameResources::getString("JCTWO_Hello"), "two");
    }
    EXPECT_EQ(GameResources::getString("JCONE_Hello"), "one");
    EXPECT_EQ(GameResources::getString("JCTWO_Hello"), "");
}

TEST(TextLines, SplitsAtBarsAndLineFeedsDroppingEmptyPieces)
{
    EXPECT_EQ(TextLines::split("Unable to start ForFun game.\nPlease close game window."),
              (std::vector<std::string>{"Unable to start ForFun game.", "Please close game window."}));
    EXPECT_EQ(TextLines::split("|a||b\n\nc|"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(TextLines::split("").empty());
}

}  // namespace
}  // namespace kelvary
