/*
 * Plays configured sounds and music through the sound manager and judges them by the first sample
 * of each mixed block. The waves are constant, so that sample is the sum over the voices of wave
 * value × current volumes, and it tells who is audible and how loudly. Sounds take their file and
 * volume from the keys the fixture loads, and listeners hear of a played-out sound once
 * deliverPending() runs.
 */
#include "MixerFixture.h"

#include "audio/RandomSound.h"
#include "audio/Sound.h"
#include "audio/SoundManager.h"
#include "base/ConfigManager.h"
#include "gui/EventListener.h"

#include <fstream>

namespace {

using audiotest::constantWave;

class EndCounter : public zvt::EventListener {
public:
    void onEvent(const zvt::Event& event) override
    {
        if (event.type == zvt::SOUND_ENDED) {
            ++ends;
        }
    }
    int ends = 0;
};

class SoundTest : public audiotest::MixerFixture {
protected:
    SoundTest()
    {
        // 3000 frames end in the second pass, while the other files last 40. The values 1000 and
        // 3000 keep the two pieces of music apart in a sum.
        audiotest::writeFile("click.wav", constantWave(44100, 3000, 1000));
        audiotest::writeFile("long.wav", constantWave(44100, 2304 * 40, 1000));
        audiotest::writeFile("a.wav", constantWave(44100, 2304 * 40, 1000));
        audiotest::writeFile("b.wav", constantWave(44100, 2304 * 40, 3000));
        std::ofstream("keys.txt") << "SoundTest.Click.Sound.file=click.wav\n"
                                     "SoundTest.Click.Sound.volume=0.5\n"
                                     "SoundTest.Click.Sound.text=Click\n"
                                     "SoundTest.Long.Sound.file=long.wav\n"
                                     "SoundTest.Silent.Sound.volume=1\n"
                                     "SoundTest.MusicA.Music.file=a.wav\n"
                                     "SoundTest.MusicB.Music.file=b.wav\n"
                                     "SoundTest.Missing.Music.file=none.wav\n"
                                     "SoundTest.Pick.RandomSound(0).Sound.file=long.wav\n"
                                     "SoundTest.Pick.RandomSound(1).Sound.file=long.wav\n"
                                     "SoundTest.Pick.RandomSound(2).Sound.file=long.wav\n";
        zvt::ConfigManager::loadFile("keys.txt");
    }
    // The keys are held outside the fixture, so they are taken out again before the next test
    // loads its own.
    ~SoundTest() override { zvt::ConfigManager::unload("SoundTest"); }

    std::int16_t firstSample() { return pass().front(); }

    // Refers to the base class's mixer, which is built earlier and destroyed later. Sounds are
    // locals of the tests and go before all of these members.
    zvt::SoundManager manager{mixer};
    EndCounter listener;
};

TEST_F(SoundTest, ASoundWithoutFileEndsAtOnceOnPlay)
{
    zvt::Sound sound("SoundTest.Silent");
    sound.addListener(listener);
    // With no file there is no voice to end later, so the notice comes within the call, without
    // deliverPending().
    EXPECT_FALSE(sound.play(0, 0));
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(SoundTest, PlayOnceEndsWithOneNoticeThroughTheMainLoop)
{
    zvt::Sound sound("SoundTest.Click");
    EXPECT_EQ(sound.getText(), "Click");
    sound.addListener(listener);
    manager.setSoundVolume(0.5f);
    ASSERT_TRUE(sound.play(0, 0));
    EXPECT_EQ(firstSample(), 250);  // 1000 × sound volume 0.5 × configured 0.5
    EXPECT_TRUE(sound.isPlaying());
    mixer.deliverPending();
    EXPECT_EQ(listener.ends, 0);
    pass();  // the file's last 696 frames, then its end
    mixer.deliverPending();
    EXPECT_EQ(listener.ends, 1);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(SoundTest, SetVolumeRampsAndSoundVolumeAppliesToPlayingSounds)
{
    zvt::Sound sound("SoundTest.Long");
    ASSERT_TRUE(sound.play(-1, 0));
    sound.setVolume(0.5f, 0);
    EXPECT_EQ(firstSample(), 500);
    // The two volumes multiply: 1000 × 0.5 × 0.2 = 100. The ramp below then runs from 100 to 200
    // in two steps of 50.
    manager.setSoundVolume(0.2f);
    EXPECT_EQ(firstSample(), 100);
    sound.setVolume(1.0f, 105);  // two passes to 0.2
    EXPECT_EQ(firstSample(), 150);
    EXPECT_EQ(firstSample(), 200);
}

TEST_F(SoundTest, MutingBothKindsClosesTheOutputAndUnmutingReopensIt)
{
    zvt::Sound sound("SoundTest.Long");
    ASSERT_TRUE(sound.play(-1, 0));
    // Volume 0 counts as muted, but the output stays open while music may still need it. Any later
    // volume above 0 brings it back, and the sound with it.
    manager.setSoundVolume(0.0f);
    EXPECT_TRUE(manager.isSoundsMuted());
    EXPECT_EQ(firstSample(), 0);
    EXPECT_TRUE(mixer.hasOutput());
    manager.setMusicMuted(zvt::Switch::On);
    EXPECT_FALSE(mixer.hasOutput());
    manager.setSoundVolume(1.0f);
    EXPECT_FALSE(manager.isSoundsMuted());
    EXPECT_TRUE(mixer.hasOutput());
    EXPECT_EQ(firstSample(), 1000);
}

TEST_F(SoundTest, PauseAllTwiceIsUndoneByOneResume)
{
    zvt::Sound first("SoundTest.Long");
    zvt::Sound second("SoundTest.Click");
    ASSERT_TRUE(first.play(-1, 0));
    ASSERT_TRUE(second.play(-1, 0));
    manager.pauseAll(zvt::Switch::On);
    // Pausing is a state and not a count, so the second call needs no resume of its own.
    manager.pauseAll(zvt::Switch::On);
    EXPECT_TRUE(first.isPaused());
    EXPECT_TRUE(second.isPaused());
    EXPECT_EQ(firstSample(), 0);
    manager.pauseAll(zvt::Switch::Off);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
}

TEST_F(SoundTest, MusicPushedTwiceAndPoppedOnceKeepsPlayingWithoutFade)
{
    manager.pushMusic("SoundTest.MusicA");
    const zvt::Sound* music = manager.currentMusic();
    ASSERT_NE(music, nullptr);
    // The fade-in of 2500 ms takes 48 passes. The file has only 40 blocks, so the music must also
    // loop to be heard afterwards.
    for (int i = 0; i < 60; ++i) {
        pass();  // past the fade-in
    }
    // Pushing what already plays adds a stack entry but leaves the sound alone. The 1000 below
    // shows that neither this push nor the pop started a new fade.
    manager.pushMusic("SoundTest.MusicA");
    EXPECT_EQ(manager.currentMusic(), music);
    EXPECT_EQ(manager.stackedMusicCount(), 1u);
    manager.popMusic();
    EXPECT_EQ(manager.currentMusic(), music);
    EXPECT_EQ(manager.stackedMusicCount(), 0u);
    EXPECT_EQ(firstSample(), 1000);
    // Music that cannot be played does not displace the current one.
    manager.pushMusic("SoundTest.Missing");
    EXPECT_EQ(manager.currentMusic(), music);
}

TEST_F(SoundTest, PoppedMusicFadesOutWhileTheOneBelowFadesBackIn)
{
    manager.pushMusic("SoundTest.MusicA");
    EXPECT_EQ(firstSample(), 21);  // 1000 × 1/48 into a 2500 ms fade-in
    manager.pushMusic("SoundTest.MusicB");
    ASSERT_EQ(manager.currentMusic()->file(), "b.wav");
    for (int i = 0; i < 60; ++i) {
        pass();
    }
    EXPECT_EQ(firstSample(), 3000);  // A has faded out and paused
    manager.popMusic();
    ASSERT_EQ(manager.currentMusic()->file(), "a.wav");
    const std::int16_t start = firstSample();  // B at 47/48, A at 1/48
    // 2937.5 + 20.8 is about 2958. The integer divisions here give 2937 + 20 = 2957, hence the
    // tolerance.
    EXPECT_NEAR(start, 3000 * 47 / 48 + 1000 / 48, 2);
    for (int i = 0; i < 60; ++i) {
        pass();
    }
    EXPECT_EQ(firstSample(), 1000);
}

TEST_F(SoundTest, MusicVolumeAndMuteLeaveEffectsAlone)
{
    zvt::Sound effect("SoundTest.Long");
    manager.pushMusic("SoundTest.MusicB");
    // A time of 0 cuts the running fade-in short: 3000 × 0.5 + 1000 for the effect gives 2500.
    manager.setMusicVolume(0.5f, 0);
    ASSERT_TRUE(effect.play(-1, 0));
    EXPECT_EQ(firstSample(), 2500);
    manager.setMusicMuted(zvt::Switch::On);
    EXPECT_EQ(firstSample(), 1000);
    manager.setMinimised(zvt::Switch::On);
    EXPECT_EQ(firstSample(), 0);
    // Coming back from minimised does not lift the mute set before; otherwise the music would make
    // this 2500.
    manager.setMinimised(zvt::Switch::Off);
    EXPECT_EQ(firstSample(), 1000);
}

TEST_F(SoundTest, RandomSoundPrefersIdleSounds)
{
    zvt::RandomSound sounds("SoundTest.Pick");
    ASSERT_EQ(sounds.size(), 3u);
    sounds.at(0).play(-1, 0);
    sounds.at(2).play(-1, 0);
    // The choice is random, so one draw could hit the idle sound by luck; twenty make that
    // unlikely.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sounds.pick(zvt::Candidates::OnlyIdle), &sounds.at(1));
    }
    sounds.at(1).play(-1, 0);
    // With no idle sound left, a playing one is picked; null is left for a set without sounds, as
    // below.
    EXPECT_NE(sounds.pick(zvt::Candidates::OnlyIdle), nullptr);
    zvt::RandomSound none("SoundTest.Nothing");
    EXPECT_EQ(none.pick(zvt::Candidates::All), nullptr);
}

}  // namespace
