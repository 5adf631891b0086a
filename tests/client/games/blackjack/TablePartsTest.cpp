// The table's small parts: hand values, the server's numbering of the hands, the maximum-bet
// pop-up and the parameters file.
#include "HandValue.h"
#include "MaxBetRule.h"
#include "ParameterFile.h"
#include "TableBoxes.h"

#include "base/ConfigManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace blackjack;

// Suits count from 0 and ranks from 1 for the ace, so card(1, 8) is 13 + 8 - 1 = 20 and the
// highest code, card(3, 13), is 51.
constexpr std::uint8_t card(int suit, int rank) { return static_cast<std::uint8_t>(suit * 13 + rank - 1); }

TEST(HandValueTest, AcesCountElevenOnlyWhileTheHandStaysAtTwentyOneOrLess)
{
    struct Case {
        std::vector<std::uint8_t> cards;
        std::int32_t best;
        std::int32_t hard;
        bool twoCard21;
    };
    // At most one ace is raised by ten: two aces are 2 hard and 12 best, since raising both would
    // give 22. Jack, five and ace stay at 16 because 26 would bust, and a bust hand reports its
    // hard total as best. Ace, ace and nine make 21 but with three cards, so the two-card flag
    // stays false.
    const Case cases[] = {
        {{card(0, 1), card(0, 6)}, 17, 7, false},
        {{card(0, 1), card(1, 1)}, 12, 2, false},
        {{card(0, 1), card(1, 1), card(2, 9)}, 21, 11, false},
        {{card(0, 1), card(3, 13)}, 21, 11, true},
        {{card(0, 10), card(1, 12), card(2, 2)}, 22, 22, false},
        {{card(0, 11), card(1, 5), card(2, 1)}, 16, 16, false},
    };
    for (const Case& c : cases) {
        const HandValue value = HandValue::of(c.cards);
        EXPECT_EQ(value.best, c.best);
        EXPECT_EQ(value.hard, c.hard);
        EXPECT_EQ(value.isTwoCard21(), c.twoCard21);
    }
    // Splitting compares values, not ranks: a king pairs with a ten, while an ace, though it can
    // count eleven or one, pairs with neither.
    EXPECT_EQ(HandValue::splitValue(card(0, 13)), HandValue::splitValue(card(1, 10)));
    EXPECT_NE(HandValue::splitValue(card(0, 1)), HandValue::splitValue(card(1, 10)));
    EXPECT_TRUE(HandValue::isSeven(card(3, 7)));
    EXPECT_FALSE(HandValue::isSeven(card(3, 8)));
}

TEST(TableBoxesTest, NumbersTheHandsAsTheServerDoesAcrossASplit)
{
    TableBoxes boxes;
    for (const std::int32_t b : {0, 1, 2}) {
        boxes.box(b).bet = 500;
        boxes.hand({b, 0}).active = true;
        boxes.hand({b, 0}).bet = 500;
        boxes.hand({b, 0}).cards = {card(0, 8), card(1, 8)};
    }
    // The middle box is split so that the numbering has to shift behind it: its hands move from
    // place 0 to places 1 and 2, and box 2 goes from index 2 to index 3.
    boxes.split(1, 500);
    EXPECT_EQ(boxes.serverIndex({0, 0}), 0);
    EXPECT_EQ(boxes.serverIndex({1, 1}), 1);
    EXPECT_EQ(boxes.serverIndex({1, 2}), 2);
    EXPECT_EQ(boxes.serverIndex({2, 0}), 3);
    EXPECT_EQ(boxes.placeOf(3), (HandPlace{2, 0}));
    EXPECT_EQ(boxes.placeOf(2), (HandPlace{1, 2}));
    // Four hands are in play, numbered 0 to 3, so 4 is the first index without a place.
    EXPECT_FALSE(boxes.placeOf(4).has_value());
    // The second eight moves to the new hand; the new hand holds that one card until another is
    // dealt.
    EXPECT_EQ(boxes.hand({1, 2}).cards, std::vector<std::uint8_t>{card(1, 8)});
    // Three opening bets of 500 and the 500 put on the split hand give 2000.
    EXPECT_EQ(boxes.totalStakes(), 2000);
}

// Settings for the length of a scope. The configuration is shared by the whole process, so the
// destructor has to unload the layer, or one case's keys would still be there for the next.
class ConfigLayer {
public:
    explicit ConfigLayer(const std::string& lines)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // loadFile reads it.
        std::ofstream(path_) << lines;
        zvt::ConfigManager::loadFile(path_.string());
    }
    ~ConfigLayer()
    {
        zvt::ConfigManager::unload("zvt");
        std::filesystem::remove(path_);
    }

private:
    // The process id keeps test processes running side by side from overwriting one another's
    // file.
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("bj-config-" + std::to_string(::getpid()) + ".txt");
};

TEST(MaxBetRuleTest, CountsRefusalsBeforeThePopUp)
{
    struct Case {
        std::string config;
        std::vector<bool> shown;  // for six refusals in a row
        std::string text;
    };
    const Case cases[] = {
        {"", {false, false, true, false, false, true}, "Sorry, you've reached the maximum bet."},
        {"zvt.globals.strings.numTimesBeforePopUp=0\nzvt.globals.strings.maxBetReached=Too much!\n",
         {true, true, true, true, true, true}, "Too much!"},
    };
    for (const Case& c : cases) {
        const ConfigLayer layer(c.config);
        std::vector<std::string> shown;
        tabrina::MaxBetRule rule([&shown](std::string_view text) { shown.emplace_back(text); });
        // A stake equal to the maximum is allowed, and it does not count towards the refusals that
        // follow.
        EXPECT_FALSE(rule.checkMaxBet(1000, 1000));
        for (std::size_t refusal = 0; refusal < c.shown.size(); ++refusal) {
            const std::size_t before = shown.size();
            EXPECT_TRUE(rule.checkMaxBet(1001, 1000));
            EXPECT_EQ(shown.size() > before, c.shown[refusal]) << refusal;
        }
        // back() needs at least one pop-up; both rows of the table expect one at the sixth
        // refusal.
        EXPECT_EQ(shown.back(), c.text);
    }
}

class ParameterFileTest : public testing::Test {
protected:
    ~ParameterFileTest() override { std::filesystem::remove(path_); }

    std::string contents() const
    {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("bjparam-" + std::to_string(::getpid()) + ".dat");
    // Built from path_, so it has to be declared after it.
    ParameterFile file_{path_};
};

TEST_F(ParameterFileTest, KeepsOneLinePerNameAndTheOthersAsTheyWere)
{
    // Nothing has been written yet, so the read gives back the fallback passed in.
    EXPECT_EQ(file_.read(ParameterFile::kFreezeArrows, 7), 7);
    // Written past file_ through a separate stream: the SOUND line survives the next write only if
    // the object goes by what is on disk.
    std::ofstream(path_) << "SOUND=3\n";
    file_.write(ParameterFile::kFreezeArrows, 1);
    EXPECT_EQ(contents(), "SOUND=3\nFREEZEARROWS=1\n");
    // Two more writes of a known name replace its line and must not add a second one.
    file_.write(ParameterFile::kFreezeArrows, 0);
    file_.write(ParameterFile::kFreezeArrows, 1);
    EXPECT_EQ(contents(), "SOUND=3\nFREEZEARROWS=1\n");
    EXPECT_EQ(file_.read(ParameterFile::kFreezeArrows, 0), 1);
    // A value that is not a number counts as absent, so the fallback comes back.
    std::ofstream(path_) << "FREEZEARROWS=junk\n";
    EXPECT_EQ(file_.read(ParameterFile::kFreezeArrows, 5), 5);
}

}  // namespace
