// Every craps bet family over the rolls that settle it, on set dice through Kelvary's pipes:
// what the deciding roll returns and what the balance does.
#include "CrapsTestTable.h"
#include "PipeCasino.h"

#include <gtest/gtest.h>

namespace kelvary_testing {
namespace {

constexpr std::uint64_t SEED = 304;

enum Type : std::int16_t {
    PASS = 0, DONT_PASS = 1, COME = 2, DONT_COME = 3, PLACE_WIN = 5, PLACE_LOSE = 6, BUY = 7, LAY = 8, BIG = 9,
    HARD = 10, FIELD = 11, ONE_ROLL = 12, ANY_SEVEN = 13, ANY_CRAPS = 14, HORN = 15, CRAPS_ELEVEN = 16,
};

struct Dice {
    std::int16_t first;
    std::int16_t second;
};

struct RollCase {
    const char* name;
    std::vector<Dice> before;  // rolled before the bet is placed (to put a point on)
    std::int16_t type;
    std::int16_t number;
    std::int32_t amount;
    std::vector<Dice> riding;  // rolled after the bet, each leaving it on the table
    std::int32_t odds;         // put on the bet after the riding rolls, 0 for none
    Dice deciding;
    std::int32_t returned;     // what the deciding roll returns, stake included; 0 for a loss
};

void PrintTo(const RollCase& roll, std::ostream* out) { *out << roll.name; }

class CrapsRoll : public testing::TestWithParam<RollCase> {};

TEST_P(CrapsRoll, DecidesAndPays)
{
    const RollCase& round = GetParam();
    PipeCasino casino(SEED);
    CrapsTestTable table(casino);
    ASSERT_FALSE(table.start().refused());
    ASSERT_FALSE(table.round().refused());
    for (const Dice& dice : round.before)
        ASSERT_TRUE(table.rollDice(dice.first, dice.second).answered());
    const std::int32_t before = table.balance();

    const CrapsOutcome placed = table.place(round.type, round.number, round.amount);
    ASSERT_TRUE(placed.answered()) << (placed.notices.empty() ? "" : placed.notices.front());
    const std::int32_t id = placed.value;
    for (const Dice& dice : round.riding) {
        const CrapsOutcome ride = table.rollDice(dice.first, dice.second);
        ASSERT_TRUE(ride.answered());
        ASSERT_EQ(ride.find(id), nullptr) << "decided by " << dice.first << "+" << dice.second;
    }
    if (round.odds > 0) {
        ASSERT_TRUE(table.odds(id, round.odds).answered());
    }

    const CrapsOutcome decided = table.rollDice(round.deciding.first, round.deciding.second);
    ASSERT_TRUE(decided.answered());
    EXPECT_EQ(decided.die1, round.deciding.first);
    EXPECT_EQ(decided.die2, round.deciding.second);
    ASSERT_NE(decided.find(id), nullptr) << "the deciding roll left the bet on the table";
    EXPECT_EQ(decided.find(id)->returned, round.returned);
    EXPECT_EQ(decided.totalPaid, round.returned);
    EXPECT_EQ(table.balance(), before - round.amount - round.odds + round.returned);
}

const Dice SIX{2, 4};
const RollCase ROLLS[] = {
    // Pass line: naturals and craps on the come-out, then the point against the seven.
    {"PassComeOutSeven", {}, PASS, 0, 1000, {}, 0, {3, 4}, 2000},
    {"PassComeOutEleven", {}, PASS, 0, 1000, {}, 0, {5, 6}, 2000},
    {"PassComeOutTwo", {}, PASS, 0, 1000, {}, 0, {1, 1}, 0},
    {"PassComeOutThree", {}, PASS, 0, 1000, {}, 0, {1, 2}, 0},
    {"PassComeOutTwelve", {}, PASS, 0, 1000, {}, 0, {6, 6}, 0},
    {"PassPointSixWithOdds", {}, PASS, 0, 1000, {SIX}, 500, {3, 3}, 3100},
    {"PassPointFourOddsTwoToOne", {}, PASS, 0, 1000, {{1, 3}}, 1000, {2, 2}, 5000},
    {"PassPointFiveOddsThreeToTwo", {}, PASS, 0, 1000, {{1, 4}}, 1000, {2, 3}, 4500},
    {"PassPointEightOddsSixToFive", {}, PASS, 0, 1000, {{4, 4}}, 1000, {5, 3}, 4200},
    {"PassPointNineOddsThreeToTwo", {}, PASS, 0, 1000, {{4, 5}}, 1000, {3, 6}, 4500},
    {"PassPointTenOddsTwoToOne", {}, PASS, 0, 1000, {{4, 6}}, 1000, {5, 5}, 5000},
    {"PassPointRidesOverCrapsAndEleven", {}, PASS, 0, 1000, {SIX, {1, 2}, {5, 6}, {1, 1}}, 0, {4, 2}, 2000},
    {"PassSevenOutLosesTheOddsToo", {}, PASS, 0, 1000, {SIX}, 1000, {3, 4}, 0},
    // Don't pass: the mirror, with 12 a push.
    {"DontPassComeOutTwo", {}, DONT_PASS, 0, 1000, {}, 0, {1, 1}, 2000},
    {"DontPassComeOutThree", {}, DONT_PASS, 0, 1000, {}, 0, {2, 1}, 2000},
    {"DontPassComeOutTwelvePushes", {}, DONT_PASS, 0, 1000, {}, 0, {6, 6}, 1000},
    {"DontPassComeOutSeven", {}, DONT_PASS, 0, 1000, {}, 0, {3, 4}, 0},
    {"DontPassComeOutEleven", {}, DONT_PASS, 0, 1000, {}, 0, {5, 6}, 0},
    {"DontPassSevenBeatsFourLayOdds", {}, DONT_PASS, 0, 1000, {{1, 3}}, 1000, {3, 4}, 3500},
    {"DontPassSevenBeatsFiveLayOdds", {}, DONT_PASS, 0, 1000, {{1, 4}}, 900, {1, 6}, 3500},
    {"DontPassSevenBeatsSixLayOdds", {}, DONT_PASS, 0, 1000, {SIX}, 1200, {2, 5}, 4200},
    {"DontPassPointMadeLoses", {}, DONT_PASS, 0, 1000, {{1, 3}}, 1000, {2, 2}, 0},
    // Come: a come-out of its own while the table's point is on, then its own number.
    {"ComeOwnSeven", {SIX}, COME, 0, 1000, {}, 0, {3, 4}, 2000},
    {"ComeOwnEleven", {SIX}, COME, 0, 1000, {}, 0, {5, 6}, 2000},
    {"ComeOwnCraps", {SIX}, COME, 0, 1000, {}, 0, {1, 2}, 0},
    {"ComeMovesToFiveAndWinsWithOdds", {SIX}, COME, 0, 1000, {{1, 4}}, 500, {2, 3}, 3250},
    {"ComeOnFourSevensOut", {SIX}, COME, 0, 1000, {{1, 3}}, 500, {3, 4}, 0},
    {"ComeOddsComeBackOnAComeOutSeven", {SIX}, COME, 0, 1000, {{1, 4}, {3, 3}}, 500, {3, 4}, 500},
    // Don't come.
    {"DontComeOwnTwo", {SIX}, DONT_COME, 0, 1000, {}, 0, {1, 1}, 2000},
    {"DontComeOwnTwelvePushes", {SIX}, DONT_COME, 0, 1000, {}, 0, {6, 6}, 1000},
    {"DontComeOwnSeven", {SIX}, DONT_COME, 0, 1000, {}, 0, {3, 4}, 0},
    {"DontComeOnEightSevenWinsWithOdds", {SIX}, DONT_COME, 0, 1000, {{4, 4}}, 1200, {3, 4}, 4200},
    {"DontComeOnEightMadeLoses", {SIX}, DONT_COME, 0, 1000, {{4, 4}}, 0, {2, 6}, 0},
    // Place to win: 9 to 5, 7 to 5, 7 to 6; off on the come-out.
    {"PlaceWinFour", {SIX}, PLACE_WIN, 4, 500, {}, 0, {1, 3}, 1400},
    {"PlaceWinFive", {SIX}, PLACE_WIN, 5, 500, {}, 0, {1, 4}, 1200},
    {"PlaceWinSix", {SIX}, PLACE_WIN, 6, 600, {}, 0, {3, 3}, 1300},
    {"PlaceWinEight", {SIX}, PLACE_WIN, 8, 600, {}, 0, {2, 6}, 1300},
    {"PlaceWinNine", {SIX}, PLACE_WIN, 9, 500, {}, 0, {4, 5}, 1200},
    {"PlaceWinTen", {SIX}, PLACE_WIN, 10, 500, {}, 0, {4, 6}, 1400},
    {"PlaceWinSevenLoses", {SIX}, PLACE_WIN, 6, 600, {}, 0, {3, 4}, 0},
    {"PlaceWinIsOffOnTheComeOut", {SIX}, PLACE_WIN, 5, 500, {{3, 3}, {2, 3}}, 0, {1, 4}, 1200},
    {"PlaceWinSurvivesAComeOutSeven", {SIX}, PLACE_WIN, 5, 500, {{3, 3}, {3, 4}, {1, 3}}, 0, {3, 4}, 0},
    // Place to lose: 5 to 11, 5 to 8, 4 to 5.
    {"PlaceLoseFour", {SIX}, PLACE_LOSE, 4, 1100, {}, 0, {3, 4}, 1600},
    {"PlaceLoseFive", {SIX}, PLACE_LOSE, 5, 800, {}, 0, {3, 4}, 1300},
    {"PlaceLoseSix", {SIX}, PLACE_LOSE, 6, 500, {}, 0, {3, 4}, 900},
    {"PlaceLoseEight", {SIX}, PLACE_LOSE, 8, 500, {}, 0, {3, 4}, 900},
    {"PlaceLoseNine", {SIX}, PLACE_LOSE, 9, 800, {}, 0, {3, 4}, 1300},
    {"PlaceLoseTen", {SIX}, PLACE_LOSE, 10, 1100, {}, 0, {3, 4}, 1600},
    {"PlaceLoseNumberLoses", {SIX}, PLACE_LOSE, 4, 1100, {}, 0, {2, 2}, 0},
    // Buy: true odds less 5 % of the bet; lay: true odds against, less 5 % of the win.
    {"BuyFour", {SIX}, BUY, 4, 1000, {}, 0, {2, 2}, 2950},
    {"BuyFive", {SIX}, BUY, 5, 1000, {}, 0, {1, 4}, 2450},
    {"BuySix", {SIX}, BUY, 6, 1000, {}, 0, {3, 3}, 2150},
    {"BuyTen", {SIX}, BUY, 10, 1000, {}, 0, {4, 6}, 2950},
    {"BuySevenLoses", {SIX}, BUY, 9, 1000, {}, 0, {3, 4}, 0},
    {"LayFour", {SIX}, LAY, 4, 1000, {}, 0, {3, 4}, 1475},
    {"LayNine", {SIX}, LAY, 9, 900, {}, 0, {3, 4}, 1470},
    {"LayEight", {SIX}, LAY, 8, 1200, {}, 0, {3, 4}, 2150},
    {"LayNumberLoses", {SIX}, LAY, 10, 1000, {}, 0, {5, 5}, 0},
    // Big 6 and 8: even money, also on the come-out.
    {"BigSixOnTheComeOut", {}, BIG, 6, 500, {}, 0, {3, 3}, 1000},
    {"BigEight", {SIX}, BIG, 8, 500, {{1, 2}}, 0, {5, 3}, 1000},
    {"BigSixSevenLoses", {}, BIG, 6, 500, {}, 0, {3, 4}, 0},
    // Hard ways: 7 to 1 on 4 and 10, 9 to 1 on 6 and 8; the easy way and 7 lose.
    {"HardFour", {}, HARD, 4, 100, {{1, 2}}, 0, {2, 2}, 800},
    {"HardSix", {}, HARD, 6, 100, {}, 0, {3, 3}, 1000},
    {"HardEight", {}, HARD, 8, 100, {}, 0, {4, 4}, 1000},
    {"HardTen", {}, HARD, 10, 100, {{6, 6}}, 0, {5, 5}, 800},
    {"HardEightEasyLoses", {}, HARD, 8, 100, {}, 0, {5, 3}, 0},
    {"HardSixSevenLoses", {}, HARD, 6, 100, {}, 0, {3, 4}, 0},
    // Field: 2 and 12 double.
    {"FieldTwo", {}, FIELD, 0, 100, {}, 0, {1, 1}, 300},
    {"FieldTwelve", {}, FIELD, 0, 100, {}, 0, {6, 6}, 300},
    {"FieldThree", {}, FIELD, 0, 100, {}, 0, {1, 2}, 200},
    {"FieldFour", {}, FIELD, 0, 100, {}, 0, {1, 3}, 200},
    {"FieldNine", {}, FIELD, 0, 100, {}, 0, {4, 5}, 200},
    {"FieldTen", {}, FIELD, 0, 100, {}, 0, {4, 6}, 200},
    {"FieldEleven", {}, FIELD, 0, 100, {}, 0, {5, 6}, 200},
    {"FieldFiveLoses", {}, FIELD, 0, 100, {}, 0, {1, 4}, 0},
    {"FieldSixLoses", {}, FIELD, 0, 100, {}, 0, {3, 3}, 0},
    {"FieldSevenLoses", {}, FIELD, 0, 100, {}, 0, {3, 4}, 0},
    {"FieldEightLoses", {}, FIELD, 0, 100, {}, 0, {4, 4}, 0},
    // One-roll bets.
    {"OneRollTwo", {}, ONE_ROLL, 2, 100, {}, 0, {1, 1}, 3100},
    {"OneRollThree", {}, ONE_ROLL, 3, 100, {}, 0, {1, 2}, 1600},
    {"OneRollEleven", {}, ONE_ROLL, 11, 100, {}, 0, {5, 6}, 1600},
    {"OneRollTwelve", {}, ONE_ROLL, 12, 100, {}, 0, {6, 6}, 3100},
    {"OneRollMisses", {}, ONE_ROLL, 2, 100, {}, 0, {1, 2}, 0},
    {"AnySeven", {}, ANY_SEVEN, 0, 100, {}, 0, {2, 5}, 500},
    {"AnySevenMisses", {}, ANY_SEVEN, 0, 100, {}, 0, {6, 6}, 0},
    {"AnyCrapsTwo", {}, ANY_CRAPS, 0, 100, {}, 0, {1, 1}, 800},
    {"AnyCrapsThree", {}, ANY_CRAPS, 0, 100, {}, 0, {2, 1}, 800},
    {"AnyCrapsTwelve", {}, ANY_CRAPS, 0, 100, {}, 0, {6, 6}, 800},
    {"AnyCrapsElevenLoses", {}, ANY_CRAPS, 0, 100, {}, 0, {5, 6}, 0},
    // Horn: a quarter on each of 2, 3, 11, 12 at 30 and 15 to 1.
    {"HornTwo", {}, HORN, 0, 400, {}, 0, {1, 1}, 3100},
    {"HornThree", {}, HORN, 0, 400, {}, 0, {1, 2}, 1600},
    {"HornEleven", {}, HORN, 0, 400, {}, 0, {6, 5}, 1600},
    {"HornTwelve", {}, HORN, 0, 400, {}, 0, {6, 6}, 3100},
    {"HornSevenLoses", {}, HORN, 0, 400, {}, 0, {3, 4}, 0},
    // Craps and eleven: half on any craps at 7 to 1, half on 11 at 15 to 1.
    {"CrapsElevenEleven", {}, CRAPS_ELEVEN, 0, 200, {}, 0, {5, 6}, 1600},
    {"CrapsElevenTwo", {}, CRAPS_ELEVEN, 0, 200, {}, 0, {1, 1}, 800},
    {"CrapsElevenThree", {}, CRAPS_ELEVEN, 0, 200, {}, 0, {1, 2}, 800},
    {"CrapsElevenTwelve", {}, CRAPS_ELEVEN, 0, 200, {}, 0, {6, 6}, 800},
    {"CrapsElevenSevenLoses", {}, CRAPS_ELEVEN, 0, 200, {}, 0, {3, 4}, 0},
};

INSTANTIATE_TEST_SUITE_P(SetDice, CrapsRoll, testing::ValuesIn(ROLLS),
                         [](const testing::TestParamInfo<RollCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvary_testing
