// The sic bo round against the real server with set dice: the positions go out as the
// engine's bets and a triple pays the small bet, the specific triple and any triple.
#include "KelvaryLayoutSupport.h"
#include "SicboGame.h"

#include <gtest/gtest.h>

namespace {

using tabrina::LayoutClick;
using table_test::KelvaryLayoutTable;
using sicbo::SicboPositions;

constexpr std::int32_t kSetDice = 1598;

// Small at 1, big at 2, the triple of threes at 3, any triple at 4, the total 10 at 5.
SicboPositions positions()
{
    std::array<SicboPositions::Range, SicboPositions::kTypes> ranges{};
    ranges[2] = {5, 5};
    ranges[3] = {1, 2};
    ranges[5] = {3, 3};
    ranges[6] = {4, 4};
    return SicboPositions({{4, 1}, {4, 2}, {6, 3}, {7, 1}, {3, 10}}, ranges);
}

class KelvarySicboTest : public testing::Test {
protected:
    void setDice(std::int16_t a, std::int16_t b, std::int16_t c)
    {
        mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        message.writeInt(kSetDice).endPart().writeShort(a).writeShort(b).writeShort(c);
        table_.client().send(message);
    }
    void bet(std::int32_t position, std::int32_t chip)
    {
        table_.round().chooseChip(chip);
        table_.round().placeChip(position, LayoutClick::Add);
    }

    sicbo::SicboGame game_{positions()};
    KelvaryLayoutTable table_{game_};
};

TEST_F(KelvarySicboTest, ATripleOfThreesPaysSmallTheTripleAndAnyTripleButNotBig)
{
    ASSERT_TRUE(table_.open());
    setDice(3, 3, 3);
    bet(1, 500);
    bet(2, 500);
    bet(3, 100);
    bet(4, 100);
    bet(5, 100);
    ASSERT_TRUE(table_.playRound());
    EXPECT_EQ(table_.view().outcome, (std::vector<std::int32_t>{3, 3, 3}));
    // Small 1000, the threes 18100, any triple 3100; big and the total 10 lose.
    const std::int32_t returned = 1000 + 18100 + 3100;
    EXPECT_EQ(table_.round().win(), returned - 700);
    EXPECT_EQ(table_.view().winningSpots, (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(table_.balance(), KelvaryLayoutTable::kStartBalance - 1300 + returned);
    EXPECT_TRUE(table_.hud().errors.empty());
}

}  // namespace
