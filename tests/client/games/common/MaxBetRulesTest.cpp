/*
 * Checks when a refused bet brings up the maximum-bet box and with what text. One helper drives
 * either rule through a run of refusals and notes the number of each refusal that showed a box.
 * The roulette rule falls back to a text of its own, while the baccarat rule stays silent until
 * one is configured.
 */
#include "BaccaratMaxBetRule.h"
#include "GuiTestSupport.h"
#include "RouletteMaxBetRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zvt_test::Configuration;

constexpr std::int32_t kMaximum = 1000;

// The refusals (by number, from 1) after which a box came up, over `refusals` refused chips
// between allowed ones.
template <typename Rule>
std::vector<int> popUpsOver(int refusals, std::vector<std::string>& texts)
{
    std::vector<int> shownAfter;
    // Captured by reference and declared ahead of the rule, so the callback sees the number of the
    // refusal under way.
    int refusal = 0;
    Rule rule([&](std::string_view text) {
        shownAfter.push_back(refusal);
        texts.emplace_back(text);
    });
    for (refusal = 1; refusal <= refusals; ++refusal) {
        // An allowed bet before each refusal shows that it does not reset the count.
        EXPECT_FALSE(rule.checkMaxBet(kMaximum, kMaximum));
        EXPECT_TRUE(rule.checkMaxBet(kMaximum + 1, kMaximum));
    }
    return shownAfter;
}

TEST(MaxBetRulesTest, RouletteShowsTheBoxAtEveryThirdRefusal)
{
    zvt_test::WorkingDirectory directory;
    std::vector<std::string> texts;
    // The count starts again after each box, so the seventh refusal is the first of a new three.
    EXPECT_EQ(popUpsOver<tabrina::RouletteMaxBetRule>(7, texts), (std::vector<int>{3, 6}));
    EXPECT_EQ(texts.front(), tabrina::RouletteMaxBetRule::kDefaultText);
    const Configuration text(directory, {"zvt.globals.strings.maxBetReached.TEXT=Table limit"}, {"zvt"});
    texts.clear();
    // The helper builds a fresh rule, so three refusals are needed again.
    popUpsOver<tabrina::RouletteMaxBetRule>(3, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"Table limit"}));
}

TEST(MaxBetRulesTest, BaccaratCountsTheSameButShowsOnlyAConfiguredText)
{
    zvt_test::WorkingDirectory directory;
    std::vector<std::string> texts;
    EXPECT_TRUE(popUpsOver<tabrina::BaccaratMaxBetRule>(6, texts).empty());
    const Configuration text(directory, {"zvt.globals.strings.maxBetReached.TEXT=Table limit"}, {"zvt"});
    EXPECT_EQ(popUpsOver<tabrina::BaccaratMaxBetRule>(7, texts), (std::vector<int>{3, 6}));
    EXPECT_EQ(texts.back(), "Table limit");
}

TEST(MaxBetRulesTest, TheClientWideRulesAreOneEach)
{
    EXPECT_EQ(&tabrina::RouletteMaxBetRule::clientWide(), &tabrina::RouletteMaxBetRule::clientWide());
    EXPECT_EQ(&tabrina::BaccaratMaxBetRule::clientWide(), &tabrina::BaccaratMaxBetRule::clientWide());
    // Holds while nothing in this process has refused a bet on the shared rule; the other tests
    // build their own.
    EXPECT_EQ(tabrina::RouletteMaxBetRule::clientWide().countDown(), tabrina::RouletteMaxBetRule::kRefusalsPerPopUp);
}

}  // namespace
