// The sic bo screen over the generated data set: every one of the 216 throws opens the shaker
// on exactly its three dice, and the dealer's and the shaker's animations lead to it.
#include "SicboScreen.h"

#include "base/ConfigManager.h"
#include "base/TimerService.h"
#include "gui/AnimationSpeed.h"
#include "gui/Button.h"
#include "gui/Picture.h"
#include "gui/ZContainer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using sicbo::SicboGame;
using sicbo::SicboScreen;

// Where a hidden picture is parked, just past the corner of a 640 by 480 screen. The tests tell
// shown from hidden by location alone: home means shown, this point means hidden.
constexpr zvt::Point kOffScreen{640, 480};

class SicboScreenTest : public testing::Test {
protected:
    SicboScreenTest() : previous_(std::filesystem::current_path())
    {
        // The data set's directory must be current before the configurations load and the screen
        // is built from them; the old one is kept for the destructor.
        std::filesystem::current_path(CASINO_RUNTIME_DIR);
        zvt::ConfigManager::load("zvt");
        zvt::ConfigManager::load("Sicbo");
        screen_ = std::make_unique<SicboScreen>(table_, "Sicbo");
    }
    ~SicboScreenTest() override
    {
        // The screen goes first, while its configurations are still loaded. Left to the member's
        // own destruction, it would go only after this body had unloaded them.
        screen_.reset();
        zvt::ConfigManager::unload("Sicbo");
        zvt::ConfigManager::unload("zvt");
        std::filesystem::current_path(previous_);
    }

    // Only the thrown face of each die stands at its place in the close-up.
    void expectShown(const std::vector<std::int32_t>& dice) const
    {
        EXPECT_EQ(screen_->closeUp().getLocation(), screen_->closeUp().getHome());
        for (std::int32_t die = 0; die < SicboGame::kDice; ++die) {
            for (std::int32_t face = 1; face <= SicboGame::kFaces; ++face) {
                const zvt::Picture& picture = screen_->die(die, face);
                // Dice count from 0 and faces from 1, so the die indexes the vector directly while
                // the face is compared by value.
                const bool thrown = face == dice[static_cast<std::size_t>(die)];
                EXPECT_EQ(picture.getLocation(), thrown ? picture.getHome() : kOffScreen)
                    << "die " << die << " face " << face << " of " << dice[0] << dice[1] << dice[2];
            }
        }
    }

    std::filesystem::path previous_;
    // Declared before the screen, which is built on it, and so destroyed after it.
    zvt::ZContainer table_{"Sicbo"};
    std::unique_ptr<SicboScreen> screen_;
};

TEST_F(SicboScreenTest, EveryThrowShowsItsOwnThreeDice)
{
    for (std::int32_t a = 1; a <= SicboGame::kFaces; ++a) {
        for (std::int32_t b = 1; b <= SicboGame::kFaces; ++b) {
            for (std::int32_t c = 1; c <= SicboGame::kFaces; ++c) {
                // Nothing is cleared between throws, so each reveal must also put away the faces
                // of the one before: going from 1 1 1 to 1 1 2, the third die's 1 has to leave.
                screen_->revealThrow({a, b, c});
                expectShown({a, b, c});
            }
        }
    }
    screen_->clearResult({}, false);
    EXPECT_EQ(screen_->closeUp().getLocation(), kOffScreen);
    for (std::int32_t face = 1; face <= SicboGame::kFaces; ++face)
        EXPECT_EQ(screen_->die(2, face).getLocation(), kOffScreen);
    screen_->revealThrow({1, 7, 2});  // not a throw: nothing shows
    EXPECT_EQ(screen_->closeUp().getLocation(), kOffScreen);
}

TEST_F(SicboScreenTest, TheDealerAndTheShakerLeadToTheThrow)
{
    // The modifier is shared by the whole process. It is lowered to shorten the wait and set back
    // to 1 before the check, so that later tests run at normal speed.
    zvt::AnimationSpeed::setModifier(0.01F);
    screen_->showOutcome({2, 5, 6});
    const auto start = std::chrono::steady_clock::now();
    // The timers advance only when ticked here. If the close-up never opens, the loop ends after
    // ten seconds and expectShown fails, so the test cannot hang.
    while (screen_->closeUp().getLocation() == kOffScreen && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        zvt::TimerService::instance().tick();
    zvt::AnimationSpeed::setModifier(1.0F);
    expectShown({2, 5, 6});
}

}  // namespace
