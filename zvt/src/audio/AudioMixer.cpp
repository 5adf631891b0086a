/*
 * Mixes up to kMaxVoices voices into fixed-size stereo blocks and writes them to the output
 * device. On the mixing thread, run() paces mixPass(), which sums the voices as floats, converts
 * the sum to 16 bits and writes it. Voices that end are queued in ended_ under lock_ until
 * deliverPending() takes the queue and calls the end callback. endCallback_ has no lock, so it
 * must be set on the thread that calls deliverPending(), or before that thread starts doing so.
 */
#include "audio/AudioMixer.h"

#include "audio/AudioFile.h"
#include "audio/AudioSourceFactory.h"
#include "platform/ThreadPriority.h"

#include <algorithm>
#include <cmath>

namespace zvt {

namespace {

constexpr std::uint32_t kSleepStep = 52;
constexpr float kSampleMin = -32768.0f;
constexpr float kSampleMax = 32767.0f;

}  // namespace

AudioMixer::AudioMixer(OutputFactory outputFactory)
    : outputFactory_(std::move(outputFactory)),
      mixBuffer_(audioformat::kBlockFrames * audioformat::kOutputChannels),
      block_(audioformat::kBlockFrames * audioformat::kOutputChannels)
{
    // Swapping the two lists keeps both capacities, so the mixing pass does not allocate unless
    // more than kMaxVoices notices pile up.
    ended_.reserve(kMaxVoices);
    delivering_.reserve(kMaxVoices);
    output_ = outputFactory_();
}

AudioMixer::~AudioMixer() { shutdown(); }

// A second call while the thread exists does nothing. The thread keeps a reference to the clock,
// which must therefore live until shutdown().
void AudioMixer::start(platform::Clock& clock)
{
    if (!thread_.joinable()) {
        quit_ = false;
        thread_ = std::thread([this, &clock] { run(clock); });
    }
}

void AudioMixer::shutdown()
{
    // The thread has to be joined before the locks are taken, because its last pass still needs
    // them.
    quit_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    const std::scoped_lock guard(lock_, outputLock_);
    for (auto& voice : voices_) {
        voice.reset();
    }
    voiceCount_ = 0;
    ended_.clear();
    output_.reset();
}

void AudioMixer::run(platform::Clock& clock)
{
    platform::raiseCurrentThreadToTimeCritical();
    // The deadline is a double so that fractions of a millisecond add up: 2304 frames at 44100 Hz
    // last about 52.24 ms.
    double next = static_cast<double>(clock.milliseconds());
    while (!quit_) {
        mixPass();
        while (!quit_ && static_cast<double>(clock.milliseconds()) < next) {
            clock.sleepMilliseconds(kSleepStep);
        }
        next += audioformat::kBlockMilliseconds;
        const auto now = static_cast<double>(clock.milliseconds());
        // A pass less than one block late keeps the schedule and catches up; a later one starts
        // afresh from now. With next at 1000, waking at 1040 leaves about 1052, while waking at
        // 1100 moves it to 1100.
        if (now > next) {
            next = now;
        }
    }
}

Voice* AudioMixer::createVoice(const std::filesystem::path& path, Sound* owner)
{
    std::unique_ptr<AudioFile> file = AudioFile::open(path);
    if (!file) {
        return nullptr;
    }
    // Reading the header can take a while (an MP3 decodes its first frame), so it happens
    // before the lock that the mixing pass needs.
    auto voice = std::make_unique<Voice>(lock_, AudioSourceFactory::create(std::move(file)), owner);
    const std::lock_guard guard(lock_);
    const auto slot = std::find(voices_.begin(), voices_.end(), nullptr);
    // With every slot taken, the new voice is destroyed on return, after the lock is released.
    if (slot == voices_.end()) {
        return nullptr;
    }
    *slot = std::move(voice);
    ++voiceCount_;
    return slot->get();
}

void AudioMixer::destroyVoice(Voice* voice)
{
    // Declared before the guard so that the voice is destroyed after lock_ is released and its
    // clean-up does not hold up the mixing pass.
    std::unique_ptr<Voice> destroyed;
    const std::lock_guard guard(lock_);
    const auto slot = std::find_if(voices_.begin(), voices_.end(), [voice](const auto& v) { return v.get() == voice; });
    if (slot != voices_.end()) {
        destroyed = std::move(*slot);
        --voiceCount_;
    }
}

std::size_t AudioMixer::voiceCount() const
{
    const std::lock_guard guard(lock_);
    return voiceCount_;
}

void AudioMixer::suspendOutput()
{
    const std::scoped_lock guard(lock_, outputLock_);
    output_.reset();
}

void AudioMixer::resumeOutput()
{
    const std::scoped_lock guard(lock_, outputLock_);
    if (!output_) {
        output_ = outputFactory_();
    }
}

bool AudioMixer::hasOutput() const
{
    const std::lock_guard guard(lock_);
    return output_ != nullptr;
}

void AudioMixer::setMasterVolume(float volume)
{
    const std::lock_guard guard(lock_);
    masterVolume_ = volume;
}

float AudioMixer::masterVolume() const
{
    const std::lock_guard guard(lock_);
    return masterVolume_;
}

void AudioMixer::setEndCallback(EndCallback callback) { endCallback_ = std::move(callback); }

void AudioMixer::mixPass()
{
    bool haveOutput = false;
    {
        const std::lock_guard guard(lock_);
        haveOutput = output_ != nullptr;
        if (haveOutput) {
            std::fill(mixBuffer_.begin(), mixBuffer_.end(), 0.0f);
        }
        // Voices are visited without an output too, so those that end are still reported.
        for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
            Voice* voice = voices_[slot].get();
            if (voice != nullptr && voice->mixLocked(mixBuffer_, masterVolume_, haveOutput) == VoiceOutcome::Ended) {
                ended_.push_back({slot, voice});
            }
        }
        if (haveOutput) {
            convertBlock();
        }
    }
    if (haveOutput) {
        const std::lock_guard guard(outputLock_);
        // Checked again because the output may have been suspended between the two locks. Writing
        // outside lock_ lets other threads use the voices while the device takes the block.
        if (output_) {
            output_->write(block_);
        }
    }
}

void AudioMixer::convertBlock()
{
    // Rounds to nearest with ties to even (the default rounding mode).
    std::transform(mixBuffer_.begin(), mixBuffer_.end(), block_.begin(), [](float sample) {
        // NaN passes through clamp unchanged, and converting it to an integer is undefined.
        if (std::isnan(sample)) {
            return std::int16_t{0};
        }
        return static_cast<std::int16_t>(std::clamp(std::nearbyint(sample), kSampleMin, kSampleMax));
    });
}

void AudioMixer::deliverPending()
{
    std::vector<Sound*> owners;
    {
        const std::lock_guard guard(lock_);
        std::swap(ended_, delivering_);
        for (const EndNotice& notice : delivering_) {
            // The slot may have been emptied, or even refilled, since the voice ended.
            if (voices_[notice.slot].get() == notice.voice) {
                owners.push_back(notice.voice->owner());
            }
        }
        delivering_.clear();
    }
    // The callbacks run after lock_ is released, so they may call createVoice() or destroyVoice(),
    // which take it.
    if (!endCallback_) {
        return;
    }
    for (Sound* owner : owners) {
        endCallback_(*this, owner);
    }
}

}  // namespace zvt
