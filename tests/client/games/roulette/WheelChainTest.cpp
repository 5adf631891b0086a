// The wheel chain over the generated data set, for every number of the wheel: the ball falls
// in the hidden frames of its outside run just as the number's pocket reaches the landing
// place, rides in that pocket, and the close-up comes to rest on the number's frame. That the
// pictures of those frames show the number is the data set's own test.
#include "TableWidgets.h"
#include "WheelChain.h"

#include "base/ConfigManager.h"
#include "base/TimerService.h"
#include "gui/Animation.h"
#include "gui/AnimationSpeed.h"
#include "gui/EventListener.h"
#include "gui/ZContainer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using roulette::WheelChain;
using roulette::WheelFrames;

struct NoClicks : zvt::EventListener {
    void onEvent(const zvt::Event&) override {}
};

class WheelChainTest : public testing::Test {
protected:
    WheelChainTest() : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(CASINO_RUNTIME_DIR);
        zvt::ConfigManager::load("Roulette");
        // The chain's frames at the shortest interval: the arithmetic is the same at any speed.
        zvt::AnimationSpeed::setModifier(0.01F);
    }
    ~WheelChainTest() override
    {
        zvt::AnimationSpeed::setModifier(1.0F);
        zvt::ConfigManager::unload("Roulette");
        std::filesystem::current_path(previous_);
    }

    // Runs the timers until the chain has finished, at most a few seconds.
    bool runToTheEnd(const bool& finished)
    {
        const auto start = std::chrono::steady_clock::now();
        while (!finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
            zvt::TimerService::instance().tick();
        return finished;
    }

    std::filesystem::path previous_;
};

TEST_F(WheelChainTest, EveryNumberLandsRidesAndComesToRestInItsOwnPocket)
{
    zvt::ZContainer table("Roulette");
    NoClicks clicks;
    const tabrina::TableWidgets widgets(table, "Roulette", clicks);
    std::optional<std::int32_t> landedAt;
    bool finished = false;
    const WheelFrames frames = WheelFrames::load("Roulette");
    std::unique_ptr<WheelChain> chain;
    chain = std::make_unique<WheelChain>(
        widgets, frames,
        WheelChain::Listener{[&] { landedAt = chain->wheel().currentFrame(); }, [&] { finished = true; }});
    const std::int32_t wheelFrames = chain->wheel().numFrames();
    ASSERT_EQ(wheelFrames, WheelFrames::kNumbers);

    for (std::int32_t number = 1; number <= WheelFrames::kNumbers; ++number) {
        const auto n = static_cast<std::size_t>(number);
        landedAt.reset();
        finished = false;
        chain->run(number);
        ASSERT_TRUE(runToTheEnd(finished)) << "number " << number;
        ASSERT_TRUE(landedAt.has_value()) << "number " << number;
        EXPECT_EQ(WheelChain::around(*landedAt + 1, wheelFrames), frames.fullWheel[n]) << "number " << number;
        const std::int32_t wheelAtRest = chain->wheel().currentFrame();
        EXPECT_EQ(chain->ballInside().currentFrame(),
                  WheelChain::around(std::int64_t{frames.ballInside[n]} + wheelAtRest, wheelFrames))
            << "number " << number;
        EXPECT_TRUE(chain->ballInside().isShowing());
        EXPECT_EQ(chain->closeUpFinal().currentFrame(), frames.closeUpBall[n]) << "number " << number;
        EXPECT_TRUE(chain->closeUpFinal().isShowing());
        EXPECT_EQ(chain->stage(), WheelChain::Stage::Done);
    }
}

TEST(WheelArithmeticTest, FramesCountAroundTheWheel)
{
    EXPECT_EQ(WheelChain::around(-1, 38), 37);
    EXPECT_EQ(WheelChain::around(76, 38), 0);
    EXPECT_EQ(WheelChain::around(5, 0), 0);
    // Started at this frame, the wheel shows the frame before 10 after 100 frames.
    EXPECT_EQ(WheelChain::around(std::int64_t{WheelChain::startFrame(10, 100, 38)} + 100 + 1, 38), 10);
}

}  // namespace
