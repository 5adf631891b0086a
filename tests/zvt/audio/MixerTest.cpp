/*
 * Checks the mixer's arithmetic, timing and end notices. Most tests create voices from files,
 * drive the mixer by hand and inspect the block each pass wrote: 2304 stereo frames, so wave
 * lengths are chosen to end on or between block borders. A voice that plays out leaves a notice,
 * which reaches the end callback, and so the list of owners, only when deliverPending() is called.
 * The last two tests let the mixer run its own thread instead, and must shut it down before their
 * clock goes out of scope.
 */
#include "MixerFixture.h"

#include "platform/SystemClock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using audiotest::constantWave;
using audiotest::kBlockSamples;

class MixerTest : public audiotest::MixerFixture {
protected:
    MixerTest()
    {
        mixer.setEndCallback([this](zvt::AudioMixer&, zvt::Sound* owner) { ended.push_back(owner); });
    }

    std::vector<zvt::Sound*> ended;
};

// Stand-ins for owners: the mixer only hands them back.
zvt::Sound* owner(std::uintptr_t n) { return reinterpret_cast<zvt::Sound*>(n * 64); }

TEST_F(MixerTest, VolumeAndMasterVolumeScaleEverySampleWithRoundingToEven)
{
    // Halves go to the even neighbour: 1.5 becomes 2, but 2.5 becomes 2 and -2.5 becomes -2, where
    // rounding away from zero would give 3 and -3.
    struct Case {
        std::int16_t sample;
        float volume;
        float master;
        std::int16_t expected;
    };
    const Case cases[] = {
        {1000, 1.0f, 1.0f, 1000}, {1000, 0.5f, 1.0f, 500}, {1000, 0.5f, 0.5f, 250},
        {3, 0.5f, 1.0f, 2},       {5, 0.5f, 1.0f, 2},      {-5, 0.5f, 1.0f, -2},
        {1000, 1.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        zvt::Voice* v = voice(constantWave(44100, 2304, c.sample));
        v->setVolume(c.volume);
        // The master volume outlasts the voice, so every case sets it anew.
        mixer.setMasterVolume(c.master);
        v->play(0);
        const auto block = pass();
        ASSERT_EQ(block.size(), kBlockSamples);
        EXPECT_EQ(block.front(), c.expected);
        EXPECT_EQ(block.back(), c.expected);
        mixer.destroyVoice(v);
    }
}

TEST_F(MixerTest, VoicesAddUpAndClipAtTheSixteenBitLimits)
{
    // The sum is 58000 and is clipped once, at the end. Clipping after each voice would give 32767
    // - 2000 = 30767.
    for (const std::int16_t value : {30000, 30000, -2000}) {
        voice(constantWave(44100, 2304, value))->play(0);
    }
    auto block = pass();
    EXPECT_EQ(block.front(), 32767);
    for (const std::int16_t value : {-30000, -30000}) {
        voice(constantWave(44100, 2304, value))->play(0);
    }
    block = pass();  // the first three have ended
    EXPECT_EQ(block.front(), -32768);
    for (const std::int16_t value : {20000, -20000, 100}) {
        voice(constantWave(44100, 2304, value))->play(0);
    }
    EXPECT_EQ(pass().front(), 100);
}

TEST_F(MixerTest, LowerRatesAndMonoAreRepeatedAcrossFramesAndChannels)
{
    struct Case {
        std::uint32_t rate;
        std::size_t repeat;
    };
    for (const Case c : {Case{44100, 1}, Case{22050, 2}, Case{11025, 4}}) {
        SCOPED_TRACE(c.rate);
        // Just enough samples to fill one block. Each sample is its own index, so the output shows
        // which one was used: at 11025 Hz, frame 7 plays sample 7 / 4 = 1, with no blending
        // between neighbours.
        std::vector<std::int16_t> samples(2304 / c.repeat);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<std::int16_t>(i);
        }
        zvt::Voice* v = voice(audiotest::pcmWave(c.rate, 1, samples));
        v->play(0);
        const auto block = pass();
        ASSERT_EQ(block.size(), kBlockSamples);
        for (std::size_t frame = 0; frame < 2304; ++frame) {
            ASSERT_EQ(block[2 * frame], static_cast<std::int16_t>(frame / c.repeat)) << frame;
            ASSERT_EQ(block[2 * frame + 1], block[2 * frame]) << frame;
        }
        mixer.destroyVoice(v);
    }
}

TEST_F(MixerTest, StereoSourcesKeepTheirChannels)
{
    // Opposite signs, because folding the channels together would cancel them to 0.
    const std::vector<std::int16_t> samples{100, -100, 200, -200};
    voice(audiotest::pcmWave(44100, 2, samples))->play(0);
    const auto block = pass();
    EXPECT_EQ((std::vector<std::int16_t>(block.begin(), block.begin() + 6)),
              (std::vector<std::int16_t>{100, -100, 200, -200, 0, 0}));
}

TEST_F(MixerTest, RepetitionsPlayTheFileAgainThenEndWithOneNotice)
{
    std::vector<std::int16_t> samples(1000, 7);
    zvt::Voice* v = voice(audiotest::pcmWave(44100, 1, samples), owner(1));
    v->play(2);  // three times in all: 3000 frames
    auto block = pass();
    EXPECT_EQ(block[2 * 2303], 7);
    EXPECT_EQ(v->state(), zvt::VoiceState::Playing);
    // 3000 - 2304 leaves 696 frames, so this block sounds up to frame 695. The voice is already
    // Stopped when the pass returns, not one pass later.
    block = pass();
    EXPECT_EQ(block[2 * 695], 7);
    EXPECT_EQ(block[2 * 696], 0);
    EXPECT_EQ(v->state(), zvt::VoiceState::Stopped);
    EXPECT_TRUE(ended.empty());  // nothing reaches the owner before the main loop asks
    mixer.deliverPending();
    EXPECT_EQ(ended, std::vector<zvt::Sound*>{owner(1)});
    mixer.deliverPending();
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(MixerTest, ForeverLoopsUntilStoppedAndAStoppedVoiceStartsAgainFromTheBeginning)
{
    std::vector<std::int16_t> samples(100);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Starts at 1 so that a 0 in the output can only mean silence.
        samples[i] = static_cast<std::int16_t>(i + 1);
    }
    zvt::Voice* v = voice(audiotest::pcmWave(44100, 1, samples));
    v->play(-1);
    for (int i = 0; i < 5; ++i) {
        const auto block = pass();
        ASSERT_NE(block[2 * 2303], 0);
    }
    v->stop();
    const auto silent = pass();
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](std::int16_t s) { return s == 0; }));
    mixer.deliverPending();
    EXPECT_TRUE(ended.empty());  // a stop is not an end
    // Five passes took 11520 frames, 115 rounds and 20 frames. Carrying on from there would give
    // 21, not 1.
    v->play(0);
    EXPECT_EQ(pass().front(), 1);
    mixer.deliverPending();
    EXPECT_EQ(ended.size(), 1u);  // 100 frames played once end within the pass
}

TEST_F(MixerTest, RampsStepOncePerPassAndShortRampsApplyAtOnce)
{
    zvt::Voice* v = voice(constantWave(44100, 2304 * 20, 10000));
    v->play(0);
    // The factor is 44100 / 2304 / 1000, the passes per millisecond. The first pass after the call
    // already plays one step down, at 9000.
    v->rampTo(0.0f, 523);  // trunc(523 × 0.019140625 + 0.5) = 10 passes
    for (int step = 1; step <= 10; ++step) {
        EXPECT_NEAR(pass().front(), 10000 - 1000 * step, 1) << step;
    }
    EXPECT_EQ(pass().front(), 0);
    // 20 × 0.019140625 + 0.5 is 0.88, which truncates to 0 passes, so there is no ramp. The voice
    // went on playing at volume 0 and is heard again at once.
    v->rampTo(0.5f, 20);  // under half a pass
    EXPECT_EQ(pass().front(), 5000);
}

TEST_F(MixerTest, FadeOutStopsAfterTheRampAndPauseWithFadeFallsSilent)
{
    zvt::Voice* v = voice(constantWave(44100, 2304 * 20, 8000), owner(2));
    v->play(0);
    // 105 × 0.019140625 + 0.5 is 2.5, truncated to 2 steps of 4000 each.
    v->fadeOutAndStop(105);  // two passes
    EXPECT_EQ(pass().front(), 4000);
    EXPECT_EQ(pass().front(), 0);
    EXPECT_EQ(pass().front(), 0);
    EXPECT_EQ(v->state(), zvt::VoiceState::Stopped);
    mixer.deliverPending();
    EXPECT_TRUE(ended.empty());  // a stop is not an end
}

TEST_F(MixerTest, PausedVoiceHoldsItsPlaceAndResumesThere)
{
    std::vector<std::int16_t> samples(2 * 2304);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The first block is all 1 and the second all 2, so the value tells the position: a
        // restart would give 1 after the pause, and running on during it would give 0.
        samples[i] = static_cast<std::int16_t>(i / 2304 + 1);
    }
    zvt::Voice* v = voice(audiotest::pcmWave(44100, 1, samples));
    v->play(0);
    EXPECT_EQ(pass().front(), 1);
    v->pause(zvt::Switch::On, 0);
    EXPECT_EQ(pass().front(), 0);
    EXPECT_EQ(v->state(), zvt::VoiceState::Paused);
    v->pause(zvt::Switch::Off, 0);
    EXPECT_EQ(pass().front(), 2);
}

TEST_F(MixerTest, MutedVoiceAdvancesSilentlyAndEnds)
{
    // 3000 frames last two passes. Unlike a pause, muting lets the position move on, so the end is
    // reached and reported.
    zvt::Voice* v = voice(constantWave(44100, 3000, 9000), owner(3));
    v->setMuted(zvt::Switch::On);
    v->play(0);
    EXPECT_EQ(pass().front(), 0);
    EXPECT_EQ(pass().front(), 0);
    mixer.deliverPending();
    EXPECT_EQ(ended, std::vector<zvt::Sound*>{owner(3)});
}

TEST_F(MixerTest, FilesThatAreNotMixedStillEndWithTheirNotice)
{
    const std::vector<std::uint8_t> eightBit(5000, 200);
    // voice() expects a voice for each of these, even for the format that has no decoder. Their
    // owners would otherwise wait for an end that never comes.
    voice(audiotest::eightBitWave(44100, eightBit), owner(4))->play(0);
    voice(audiotest::waveWithTag(3), owner(5))->play(0);
    voice(audiotest::silentMp3(4, 48000), owner(6))->play(0);
    for (int i = 0; i < 3; ++i) {
        const auto block = pass();
        EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::int16_t s) { return s == 0; }));
    }
    mixer.deliverPending();
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(MixerTest, WithoutOutputEachPassUsesUpOneRepetition)
{
    zvt::Voice* v = voice(constantWave(44100, 100000, 1000), owner(7));
    mixer.suspendOutput();
    EXPECT_FALSE(mixer.hasOutput());
    // Three playings, used up by three passes whatever the length of the file: with output, one
    // playing of 100000 frames would take over 43 passes.
    v->play(2);
    mixer.mixPass();
    mixer.mixPass();
    EXPECT_EQ(v->state(), zvt::VoiceState::Playing);
    mixer.mixPass();
    EXPECT_EQ(v->state(), zvt::VoiceState::Stopped);
    mixer.deliverPending();
    EXPECT_EQ(ended.size(), 1u);
    mixer.resumeOutput();
    v->play(0);
    EXPECT_EQ(pass().front(), 1000);  // from the start again
}

TEST_F(MixerTest, SlotsRunOutAt512AndAnUnreadableFileGetsNoVoice)
{
    const std::string path = file(constantWave(44100, 10, 1));
    std::vector<zvt::Voice*> voices;
    for (std::size_t i = 0; i < zvt::AudioMixer::kMaxVoices; ++i) {
        voices.push_back(mixer.createVoice(path, nullptr));
        ASSERT_NE(voices.back(), nullptr);
    }
    EXPECT_EQ(mixer.createVoice(path, nullptr), nullptr);
    // A slot from the middle, to show that a freed one is used again wherever it lies. The pointer
    // is dead from here on.
    mixer.destroyVoice(voices[100]);
    EXPECT_EQ(mixer.voiceCount(), 511u);
    EXPECT_NE(mixer.createVoice(path, nullptr), nullptr);
    EXPECT_EQ(mixer.createVoice("missing.wav", nullptr), nullptr);
}

TEST_F(MixerTest, NoticeOfADestroyedVoiceIsDropped)
{
    zvt::Voice* v = voice(constantWave(44100, 10, 1), owner(8));
    v->play(0);
    // All 10 frames end in this pass, so the notice is already waiting when the voice is
    // destroyed. Delivering it would hand out an owner that may be gone too.
    pass();
    mixer.destroyVoice(v);
    mixer.deliverPending();
    EXPECT_TRUE(ended.empty());
}

// Virtual time for the mixing thread: sleeping advances it, up to a limit where it stands still.
class PacingClock : public zvt::platform::Clock {
public:
    explicit PacingClock(std::uint64_t limit) : limit_(limit) {}

    std::uint64_t milliseconds() override { return now_; }
    void sleepMilliseconds(std::uint32_t duration) override
    {
        // A sleep that would pass the limit leaves the time as it is and waits a real millisecond,
        // so the mixing thread does not spin. Check and addition are separate steps, which
        // requires that only one thread sleeps on this clock.
        if (now_ + duration > limit_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return;
        }
        now_ += duration;
    }
    // True once a sleep of 52 ms, about one block, no longer fits.
    bool atLimit() const { return now_ + 52 > limit_; }

private:
    // Atomic because the mixing thread advances it while the test thread polls atLimit().
    std::atomic<std::uint64_t> now_{0};
    const std::uint64_t limit_;
};

TEST_F(MixerTest, ThreadMixesOneBlockPer2304FramesOfTime)
{
    PacingClock clock(60000);
    mixer.start(clock);
    while (!clock.atLimit()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Real time for the mixing thread to finish the passes still due at the limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    mixer.shutdown();
    // 60 s at 52.24 ms a block: 1148.4 blocks, the first one at time 0.
    EXPECT_GE(record->blockCount(), 1148u);
    // Blocks 0 to 1148 make 1149; the bounds allow one either way.
    EXPECT_LE(record->blockCount(), 1150u);
}

// The mixing thread against the user-interface thread: run once under ThreadSanitizer.
TEST_F(MixerTest, ThreadMixesWhileTheUserInterfaceThreadChangesVoices)
{
    zvt::platform::SystemClock clock;
    std::vector<zvt::Voice*> voices;
    for (std::uintptr_t i = 1; i <= 4; ++i) {
        voices.push_back(voice(constantWave(22050, 3000, 500), owner(i)));
    }
    mixer.start(clock);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    int round = 0;
    // No sound is checked here: the calls only have to overlap with the passes. The remainders
    // vary repetitions, ramp lengths and muting from round to round, and every 50th round also
    // takes the output away and back.
    while (std::chrono::steady_clock::now() < until) {
        zvt::Voice* v = voices[static_cast<std::size_t>(round) % voices.size()];
        v->play(round % 3);
        v->rampTo(0.5f, round % 200);
        v->setMuted(round % 2 == 0 ? zvt::Switch::On : zvt::Switch::Off);
        v->pause(zvt::Switch::On, 10);
        v->pause(zvt::Switch::Off, 0);
        mixer.setMasterVolume(0.9f);
        if (round % 50 == 0) {
            mixer.suspendOutput();
            mixer.resumeOutput();
        }
        mixer.deliverPending();
        ++round;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    mixer.shutdown();
    // 400 ms is time for about 7 blocks; the low bound leaves room for a slow, instrumented run.
    EXPECT_GT(record->blockCount(), 2u);
    // The test destroyed none of the four voices, so shutdown() must have done it.
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
