/*
 * Clicks invisible buttons and reads the mixed output to check that each configured control
 * sounds. The tests never ask the bank to play: creating one installs it as the current player,
 * and a button's click reaches it there. The bank must therefore exist before the click, and its
 * entries go with their buttons.
 */
#include "MixerFixture.h"

#include "audio/ControlSoundBank.h"
#include "audio/SoundManager.h"
#include "base/ConfigManager.h"
#include "gui/InvisibleButton.h"

#include <fstream>

namespace {

class ControlSoundBankTest : public audiotest::MixerFixture {
protected:
    ControlSoundBankTest()
    {
        audiotest::writeFile("click.wav", audiotest::constantWave(44100, 2304 * 4, 1000));
        std::ofstream("keys.txt") << "BankTest.Loud.Sound.file=click.wav\n"
                                     "BankTest.Loud.Sound.volume=0.5\n"
                                     "BankTest.Mute.Component.width=10\n";
        zvt::ConfigManager::loadFile("keys.txt");
    }
    ~ControlSoundBankTest() override { zvt::ConfigManager::unload("BankTest"); }

    std::int16_t firstSample() { return pass().front(); }

    zvt::SoundManager manager{mixer};
};

TEST_F(ControlSoundBankTest, AClickIsHeardThroughTheSoundManager)
{
    zvt::ControlSoundBank bank;
    zvt::InvisibleButton loud("BankTest.Loud");
    zvt::InvisibleButton mute("BankTest.Mute");
    mute.click(zvt::ClickSide::Left);
    EXPECT_EQ(firstSample(), 0);
    loud.click(zvt::ClickSide::Left);
    EXPECT_EQ(firstSample(), 500);  // 1000 × configured 0.5
    EXPECT_EQ(bank.size(), 2U);
    // 1000 × configured 0.5 × manager 0.5 gives 250. The first click's wave is four blocks long
    // and has three left, so a second voice on top of it would give 500 here.
    manager.setSoundVolume(0.5F);
    loud.click(zvt::ClickSide::Left);
    EXPECT_EQ(firstSample(), 250);  // the same sound, so it follows the manager's volume
    EXPECT_EQ(bank.size(), 2U);
}

TEST_F(ControlSoundBankTest, ForgetsAGoneControlAndUninstallsItselfWhenItGoes)
{
    {
        zvt::ControlSoundBank bank;
        EXPECT_EQ(zvt::ControlSoundPlayer::installed(), &bank);
        {
            zvt::InvisibleButton loud("BankTest.Loud");
            loud.click(zvt::ClickSide::Left);
            EXPECT_EQ(bank.size(), 1U);
        }
        EXPECT_EQ(bank.size(), 0U);
        // No pass has run since the click, so a voice that outlived its button would give 500.
        EXPECT_EQ(firstSample(), 0);  // its voice went with it
    }
    EXPECT_EQ(zvt::ControlSoundPlayer::installed(), nullptr);
    zvt::InvisibleButton late("BankTest.Loud");
    late.click(zvt::ClickSide::Left);
    EXPECT_EQ(firstSample(), 0);
}

}  // namespace
