// The options dialog over the generated data set: "options.dat" written and read back, damaged
// files, the speed factors and the sound manager it drives, and cancel.
#include "ScreenFixture.h"

#include "options/Options.h"
#include "options/OptionsFile.h"

#include "audio/AudioMixer.h"
#include "audio/SoundManager.h"
#include "cards/ThreeDeeComponent.h"
#include "gui/AnimationSpeed.h"
#include "gui/Button.h"
#include "gui/Scrollbar.h"
#include "platform/NullAudioOutput.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace {

using logintest::findNamed;
using tabrina::Muted;
using tabrina::Options;
using tabrina::OptionsFile;
using tabrina::OptionsState;
using tabrina::SpeedLevel;

// Checks the options dialog through its three effects: the static speed factors, the sound
// manager, and the options file in the working copy. A dialog reads the file when it is built, so
// tests write a file or close one dialog with OK, then build another to see what comes back.
// Choices act on speed and sound at once, which is why Cancel has to undo them. The mixer plays
// into a null output, so no sound device is needed, and the screen environment must exist before a
// dialog is built.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() : mixer([] { return std::make_unique<zvt::platform::NullAudioOutput>(); }), sounds(mixer) {}
    ~OptionsTest() override
    {
        // The speed factors are static and would otherwise carry over into the next test.
        zvt::AnimationSpeed::setModifier(1.0F);
        zvt::ThreeDeeComponent::setCardSpeed(1.0F);
    }

    std::filesystem::path file() const { return copy.path() / OptionsFile::kFileName; }
    std::unique_ptr<Options> makeOptions() { return std::make_unique<Options>(&sounds, file()); }

    template <typename T = zvt::Button>
    T& control(Options& options, std::string_view name)
    {
        // Names are given without the dialog's prefix, which is added here.
        T* found = findNamed<T>(options, std::string(Options::kPrefix) + "." + std::string(name));
        if (found == nullptr)
            throw std::runtime_error("no control " + std::string(name));
        return *found;
    }
    void click(Options& options, std::string_view name) { control(options, name).click(zvt::ClickSide::Left); }
    void slide(Options& options, std::string_view name, double fraction)
    {
        auto& slider = control<zvt::Scrollbar>(options, name);
        // Turns a fraction into a whole slider position: on a range of 0 to 100, 0.4 gives 40. The
        // rounding is why volumes set this way are compared with a tolerance.
        slider.setValue(slider.getMinimum() +
                        static_cast<std::int32_t>(std::lround(fraction * (slider.getMaximum() - slider.getMinimum()))));
    }

    void writeRaw(const std::vector<std::uint8_t>& bytes) const
    {
        std::ofstream(file(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Builds the file image by hand, five fields of four bytes at offsets 0, 4, 8, 12 and 16 in
    // the machine's byte order. Taking plain numbers lets a test write values that an OptionsState
    // could not express, such as a mute of 7.
    static std::vector<std::uint8_t> record(std::int32_t musicMuted, float musicVolume, std::int32_t soundMuted,
                                            float soundVolume, std::int32_t level)
    {
        std::vector<std::uint8_t> bytes(20);
        std::memcpy(bytes.data(), &musicMuted, 4);
        std::memcpy(bytes.data() + 4, &musicVolume, 4);
        std::memcpy(bytes.data() + 8, &soundMuted, 4);
        std::memcpy(bytes.data() + 12, &soundVolume, 4);
        std::memcpy(bytes.data() + 16, &level, 4);
        return bytes;
    }

    logintest::WorkingCopy copy;
    logintest::ScreenEnvironment screen;
    zvt::AudioMixer mixer;
    zvt::SoundManager sounds;
};

TEST_F(OptionsTest, WithoutAFileTheNormalSpeedAndTheMixersVolumesHoldAndTheDialogIsCentred)
{
    // Set before the dialog exists, so finding 0.625 in its state shows that the volume was taken
    // over from the sound manager and not from a fixed default.
    sounds.setSoundVolume(0.625F);
    {
        auto options = makeOptions();
        EXPECT_EQ(options->state().level, SpeedLevel::Normal);
        EXPECT_FLOAT_EQ(zvt::AnimationSpeed::modifier(), 0.75F);
        EXPECT_FLOAT_EQ(zvt::ThreeDeeComponent::cardSpeed(), 0.75F);
        EXPECT_FLOAT_EQ(options->state().soundVolume, 0.625F);
        // Equal margins on both sides of the 640 by 480 screen: a width of 300 would need x to be
        // 170.
        EXPECT_EQ(options->getX() * 2 + options->getWidth(), 640);
        EXPECT_EQ(options->getY() * 2 + options->getHeight(), 480);
        EXPECT_TRUE(control(*options, "Controls.Normal").isToggled());
        EXPECT_TRUE(control(*options, "Controls.MusicOn").isShowing());
        EXPECT_FALSE(control(*options, "Controls.MusicOff").isShowing());
        options->show();
        EXPECT_EQ(screen.frame().root().getModal(), options.get());
        click(*options, "Controls.OK");
        EXPECT_EQ(screen.frame().root().getModal(), nullptr);
    }
    EXPECT_EQ(std::filesystem::file_size(file()), OptionsFile::kSize);
    const auto stored = OptionsFile::load(file());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->level, SpeedLevel::Normal);
    EXPECT_FLOAT_EQ(stored->soundVolume, 0.625F);
}

TEST_F(OptionsTest, ChoicesTakeEffectAtOnceAndComeBackFromOptionsDat)
{
    {
        auto options = makeOptions();
        options->show();
        click(*options, "Controls.Fastest");
        // The button shown names the present state, so clicking MusicOn mutes the music and
        // MusicOff takes its place.
        click(*options, "Controls.MusicOn");
        slide(*options, "Controls.SoundVolume", 0.4);
        EXPECT_FLOAT_EQ(zvt::AnimationSpeed::modifier(), 0.25F);
        EXPECT_TRUE(sounds.isMusicMuted());
        EXPECT_NEAR(sounds.getSoundVolume(), 0.4F, 0.01F);
        EXPECT_FALSE(control(*options, "Controls.MusicOn").isShowing());
        EXPECT_TRUE(control(*options, "Controls.MusicOff").isShowing());
        click(*options, "Controls.OK");
    }
    // Speed and mute are changed away from the saved choices, so that the values found below can
    // only have come from the file.
    zvt::AnimationSpeed::setModifier(1.0F);
    sounds.setMusicMuted(zvt::Switch::Off);
    auto options = makeOptions();
    EXPECT_EQ(options->state().level, SpeedLevel::Fastest);
    EXPECT_EQ(options->state().musicMuted, Muted::Yes);
    EXPECT_NEAR(options->state().soundVolume, 0.4F, 0.01F);
    EXPECT_FLOAT_EQ(zvt::AnimationSpeed::modifier(), 0.25F);
    EXPECT_FLOAT_EQ(zvt::ThreeDeeComponent::cardSpeed(), 0.25F);
    EXPECT_TRUE(sounds.isMusicMuted());
    EXPECT_TRUE(control(*options, "Controls.Fastest").isToggled());
    EXPECT_FALSE(control(*options, "Controls.Normal").isToggled());
}

TEST_F(OptionsTest, ADamagedFileFallsBackToTheDefaults)
{
    // NaN makes every ordered comparison false, so a check that only asks whether a volume is
    // below 0 or above 1 would let it through.
    const float nan = std::nanf("");
    // In turn: an empty file, one byte too few, a mute that is neither 0 nor 1, a volume that is
    // no number, volumes above 1 and below 0, and levels on either side of the valid 0 to 3. Each
    // record has a single bad field, so one bad field must be enough to reject the whole file.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {},
        std::vector<std::uint8_t>(19, 0),
        record(7, 0.5F, 0, 0.5F, 3),
        record(0, nan, 0, 0.5F, 3),
        record(0, 0.5F, 0, 1.5F, 3),
        record(0, 0.5F, 0, -0.1F, 3),
        record(0, 0.5F, 0, 0.5F, 4),
        record(0, 0.5F, 0, 0.5F, -1),
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        writeRaw(damaged[i]);
        EXPECT_FALSE(OptionsFile::load(file()).has_value());
        // Moved off the expected value, so 0.75 afterwards proves that the dialog applied the
        // normal speed.
        zvt::AnimationSpeed::setModifier(1.0F);
        Options options(&sounds, file());
        EXPECT_EQ(options.state().level, SpeedLevel::Normal);
        EXPECT_EQ(options.state().musicMuted, Muted::No);
        EXPECT_FLOAT_EQ(zvt::AnimationSpeed::modifier(), 0.75F);
    }
    // A valid record built the same way must load, which shows that the refusals above come from
    // the bad fields and not from a wrong layout. It also covers the lowest level, 0 for Slow.
    writeRaw(record(1, 0.5F, 0, 0.25F, 0));
    const auto good = OptionsFile::load(file());
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(*good, (OptionsState{Muted::Yes, 0.5F, Muted::No, 0.25F, SpeedLevel::Slow}));
}

TEST_F(OptionsTest, CancelRestoresTheVolumesMutesAndSpeedOfTheOpening)
{
    // Differs from the defaults in level and volumes, so that Cancel going back to defaults
    // instead of the opening state would be noticed. Level 2 is Fast, with factor 0.5.
    writeRaw(record(0, 0.8F, 0, 0.6F, 2));
    auto options = makeOptions();
    options->show();
    // Volume and mute are tied together: sliding to nothing mutes, and the next slide up must
    // unmute without a click.
    slide(*options, "Controls.MusicVolume", 0.0);
    EXPECT_EQ(options->state().musicMuted, Muted::Yes) << "no volume mutes";
    EXPECT_TRUE(control(*options, "Controls.MusicOff").isShowing());
    slide(*options, "Controls.MusicVolume", 0.3);
    EXPECT_EQ(options->state().musicMuted, Muted::No) << "raising it from nothing unmutes";
    slide(*options, "Controls.SoundVolume", 0.1);
    click(*options, "Controls.SoundOn");
    click(*options, "Controls.Fastest");
    EXPECT_FLOAT_EQ(zvt::AnimationSpeed::modifier(), 0.25F);

    click(*options, "Controls.Cancel");
    EXPECT_FALSE(options->isOpen());
    EXPECT_EQ(options->state(), (OptionsState{Muted::No, 0.8F, Muted::No, 0.6F, SpeedLevel::Fast}));
    EXPECT_FLOAT_EQ(zvt::AnimationSpeed::modifier(), 0.5F);
    EXPECT_FLOAT_EQ(zvt::ThreeDeeComponent::cardSpeed(), 0.5F);
    EXPECT_FLOAT_EQ(sounds.getMusicVolume(), 0.8F);
    EXPECT_FLOAT_EQ(sounds.getSoundVolume(), 0.6F);
    EXPECT_FALSE(sounds.isSoundsMuted());
    EXPECT_TRUE(control(*options, "Controls.Fast").isToggled());
    // The slider has to follow the restored volume too; one step of tolerance allows for rounding
    // to a whole position.
    EXPECT_NEAR(control<zvt::Scrollbar>(*options, "Controls.MusicVolume").getValue(),
                0.8 * control<zvt::Scrollbar>(*options, "Controls.MusicVolume").getMaximum(), 1.0);
}

}  // namespace
