/*
 * Checks when controls play their configured sounds and when a going control has them forgotten. A
 * recording player stands in for real audio and notes sound prefixes, so each test compares lists
 * of configuration names, in order, rather than anything audible. Clicks, timer callbacks and
 * transitions are triggered by direct calls, which keeps the tests off real time. The player must
 * be installed before the action under test, because a sound played with none installed leaves no
 * record.
 */
#include "ControlsTestSupport.h"
#include "base/TimerIds.h"
#include "gui/Animation.h"
#include "gui/ButtonBar.h"
#include "gui/ControlSound.h"
#include "gui/ControlSoundPlayer.h"
#include "gui/InvisibleButton.h"
#include "gui/Transitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zvt::ClickSide;
using zvt::ControlSound;
using zvt_test::Configuration;
using zvt_test::TimerReplay;
using Prefixes = std::vector<std::string>;

// Installed while it lives; notes the prefix of every sound played and forgotten.
class RecordingPlayer : public zvt::ControlSoundPlayer {
public:
    // Tests declare the player before their controls, so the controls are destroyed first and
    // their forget calls still find it installed.
    RecordingPlayer() { install(this); }
    ~RecordingPlayer() override { install(nullptr); }

    void play(const ControlSound& sound) override { played.push_back(sound.prefix()); }
    void forget(const ControlSound& sound) override { forgotten.push_back(sound.prefix()); }

    Prefixes played;
    Prefixes forgotten;
};

struct ControlSoundTest : testing::Test, zvt_test::ControlsFixture {
    Configuration keys{directory,
                       {"t.plain.Component.width=20", "t.plain.Component.height=20", "t.plain.Sound.file=click.wav",
                        "t.both.Component.width=20", "t.both.Sound.file=click.wav",
                        "t.both.InvisibleButton.rightClickSound.Sound.file=right.wav",
                        "t.bar.Component.width=100", "t.bar.Component.height=40", "t.bar.ButtonBar.hideTime=80",
                        "t.bar.ButtonBar.HideSound.Sound.file=out.wav", "t.bar.ButtonBar.ShowSound.Sound.file=in.wav",
                        "t.anim.Animation.numFrames=2", "t.anim.Animation.numberOfRepetitions=1", "t.anim.Sound.file=spin.wav"},
                       {"t"}};
};

TEST_F(ControlSoundTest, AClickPlaysTheButtonsSoundAndARightClickItsOwnWhenItHasOne)
{
    RecordingPlayer player;
    zvt::InvisibleButton plain("t.plain");
    zvt::InvisibleButton both("t.both");
    plain.click(ClickSide::Left);
    plain.click(ClickSide::Right);
    both.click(ClickSide::Left);
    both.click(ClickSide::Right);
    // A right click on t.plain falls back to the Component's ordinary sound, since only t.both
    // configures a rightClickSound.
    EXPECT_EQ(player.played, (Prefixes{"t.plain", "t.plain", "t.both", "t.both.InvisibleButton.rightClickSound"}));
}

TEST_F(ControlSoundTest, AnAnimationPlaysItsSoundAsEachRepetitionBegins)
{
    RecordingPlayer player;
    zvt::Animation animation("t.anim");
    animation.start();
    // Two ticks and a last repetition of 1 give six callbacks: -1, 0, 1 for repetition 0, then the
    // same for repetition 1. The first step is therefore the start of repetition 0, and toEnd
    // passes exactly one more start.
    TimerReplay timer(animation, zvt::TimerIds::kAnimationFrame, 2, 1);
    timer.step();
    EXPECT_EQ(player.played, (Prefixes{"t.anim"}));
    timer.toEnd();
    EXPECT_EQ(player.played, (Prefixes{"t.anim", "t.anim"}));
}

TEST_F(ControlSoundTest, ABarPlaysItsShowAndHideSoundsOncePerChange)
{
    RecordingPlayer player;
    zvt::ButtonBar bar("t.bar", zvt::Orientation::Horizontal);
    EXPECT_TRUE(player.played.empty());
    bar.show(true);
    bar.show(true);  // already showing: ignored, and silent
    // Runs the show through ticks -1, 0 and 1, so that the hide below starts from a finished
    // transition.
    TimerReplay(bar, zvt::TimerIds::kFade, 2, 0).toEnd();
    bar.show(false);
    EXPECT_EQ(player.played, (Prefixes{"t.bar.ButtonBar.ShowSound", "t.bar.ButtonBar.HideSound"}));
}

TEST_F(ControlSoundTest, ASecondMethodWithoutSoundsKeepsTheFirstOnes)
{
    RecordingPlayer player;
    const ControlSound out("t.out");
    const ControlSound in("t.in");
    zvt_test::Block panel({0, 0, 50, 50});
    zvt::Transitions transitions;
    transitions.add(panel, 0, zvt::StartState::Shown, zvt::TransitionMode::Fade, zvt::SlideAxis::Horizontal, 0, 0, &out, &in);
    // This second add for the same panel passes no sounds; the pair given above must survive it.
    transitions.add(panel, 0, zvt::StartState::Shown, zvt::TransitionMode::SlideBySize, zvt::SlideAxis::Vertical, 0, 0);
    transitions.show(panel, false);
    transitions.show(panel, true);
    EXPECT_EQ(player.played, (Prefixes{"t.out", "t.in"}));
}

TEST_F(ControlSoundTest, AGoingControlLetsThePlayerForgetItsSoundsAndNoPlayerMeansSilence)
{
    {
        zvt::InvisibleButton unheard("t.plain");
        unheard.click(ClickSide::Left);  // nothing installed: nothing to reach
    }
    RecordingPlayer player;
    {
        zvt::InvisibleButton both("t.both");
    }
    EXPECT_TRUE(player.played.empty());
    // The order matters too: the right-click sound is forgotten before the button's own. The
    // unheard button does not appear, as it was gone before the player was installed.
    EXPECT_EQ(player.forgotten, (Prefixes{"t.both.InvisibleButton.rightClickSound", "t.both"}));
}

}  // namespace
