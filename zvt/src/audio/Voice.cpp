/*
 * Mixes one source into the stereo output, one pass at a time. Public calls take the mixer's lock
 * and only change state, volume, ramp or position; the mixing thread acts on them in its next
 * pass. There a volume ramp advances by one step, then source frames are added until the pass is
 * full, with rewinds for repetitions. The Locked variants exist because the mutex is not recursive
 * and their callers already hold it.
 */
#include "audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace zvt {

namespace {

// Adds to what other voices have put in the output. A mono sample goes to both sides, and each
// frame is written repeat times to reach the mix rate.
template <typename Sample, std::size_t Channels>
void addFrames(const Sample* samples, std::size_t frames, std::size_t repeat, float* out, float gain)
{
    for (std::size_t f = 0; f < frames; ++f) {
        const float left = static_cast<float>(samples[f * Channels]) * gain;
        const float right = Channels == 2 ? static_cast<float>(samples[f * Channels + 1]) * gain : left;
        for (std::size_t r = 0; r < repeat; ++r) {
            *out++ += left;
            *out++ += right;
        }
    }
}

}  // namespace

Voice::Voice(std::mutex& mixerLock, std::unique_ptr<AudioSource> source, Sound* owner)
    : lock_(mixerLock), source_(std::move(source)), owner_(owner)
{
}

void Voice::play(std::int32_t repetitions)
{
    const std::lock_guard guard(lock_);
    state_ = VoiceState::Playing;
    // The conversion turns -1 into 0xFFFFFFFF, which is kForever. The count is of replays after
    // the first run, so 2 plays the source three times.
    repetitionsLeft_ = static_cast<std::uint32_t>(repetitions);
}

void Voice::stop()
{
    const std::lock_guard guard(lock_);
    stopLocked();
}

void Voice::stopLocked()
{
    rampPasses_ = 0;
    state_ = VoiceState::Stopped;
    if (source_) {
        source_->rewind();
    }
}

void Voice::pause(Switch on, std::int32_t fadeTime)
{
    const std::lock_guard guard(lock_);
    // Keeps a later resume from reviving a voice that was stopped or is fading out to a stop.
    if (state_ == VoiceState::Stopped) {
        return;
    }
    if (on == Switch::Off) {
        // The volume is not restored here: after a faded pause the caller has to raise it again,
        // as Sound::play does with a fade-in.
        state_ = VoiceState::Playing;
        return;
    }
    state_ = VoiceState::Paused;
    if (fadeTime > 0) {
        rampToLocked(0.0f, fadeTime);
    }
}

void Voice::fadeOutAndStop(std::int32_t time)
{
    const std::lock_guard guard(lock_);
    // The state reads Stopped at once, though the voice stays audible until the ramp is finished.
    state_ = VoiceState::Stopped;
    rampToLocked(0.0f, time);
}

void Voice::setVolume(float volume)
{
    const std::lock_guard guard(lock_);
    setVolumeLocked(volume);
}

void Voice::setVolumeLocked(float volume)
{
    rampPasses_ = 0;
    volume_ = volume;
}

void Voice::rampTo(float volume, std::int32_t time)
{
    const std::lock_guard guard(lock_);
    rampToLocked(volume, time);
}

void Voice::rampToLocked(float volume, std::int32_t time)
{
    // Rounds to whole passes: 2500 ms gives 47.85, so 48 passes, while 26 ms gives 0.498 and so
    // none. Negative times also count as none.
    const auto passes = static_cast<std::uint32_t>(std::max(0.0, std::trunc(time * kPassesPerMillisecond + 0.5)));
    if (passes == 0) {
        setVolumeLocked(volume);
        return;
    }
    rampPasses_ = passes;
    rampStep_ = (volume - volume_) / static_cast<float>(passes);
}

void Voice::setMuted(Switch muted)
{
    const std::lock_guard guard(lock_);
    muted_ = muted;
}

VoiceState Voice::state() const
{
    const std::lock_guard guard(lock_);
    return state_;
}

float Voice::volume() const
{
    const std::lock_guard guard(lock_);
    return volume_;
}

bool Voice::isMuted() const
{
    const std::lock_guard guard(lock_);
    return muted_ == Switch::On;
}

VoiceOutcome Voice::mixLocked(std::span<float> mix, float masterVolume, bool haveOutput)
{
    // A ramp is served before the state is checked, so a paused or stopped voice goes on being
    // mixed until its fade is done.
    if (rampPasses_ > 0) {
        volume_ += rampStep_;
        --rampPasses_;
    } else if (state_ != VoiceState::Playing) {
        return VoiceOutcome::Running;
    }
    const float gain = volume_ * masterVolume;
    const AudioFormat format = source_ ? source_->format() : AudioFormat{};
    const bool mixable = format.isMixable();
    const std::size_t outputFrames = mix.size() / 2;
    // Counted in source frames: a source at half kMixRate needs 1024 of them for 2048 output
    // frames, each repeated twice. At least one is requested, so even a rate of 0 reaches the end
    // check below.
    std::size_t wanted =
        source_ ? std::max<std::size_t>(1, static_cast<std::size_t>(format.rate) * outputFrames / audioformat::kMixRate)
                : kFramesWithoutSource;
    const std::size_t repeat = mixable ? audioformat::kMixRate / format.rate : 1;
    const bool reading = haveOutput && source_;
    std::size_t at = 0;
    while (wanted > 0) {
        AudioChunk chunk = reading ? source_->read(wanted) : AudioChunk{};
        // An empty chunk means the end of the source, or that nothing is being read in this pass.
        if (chunk.empty()) {
            if (repetitionsLeft_ == 0) {
                stopLocked();
                return VoiceOutcome::Ended;
            }
            if (repetitionsLeft_ != kForever) {
                --repetitionsLeft_;
            }
            if (source_) {
                source_->rewind();
            }
            chunk = reading ? source_->read(wanted) : AudioChunk{};
            // Still nothing after a rewind: without this return, an empty source repeating for
            // ever would keep the loop running with the lock held.
            if (chunk.empty()) {
                return VoiceOutcome::Running;
            }
        }
        chunk.frames = std::min(chunk.frames, wanted);
        // A muted voice still reads its source, so it keeps its place and ends on time.
        if (mixable && muted_ == Switch::Off) {
            addChunk(chunk, format, mix, at, gain);
        }
        // Position and remainder use different units: at counts output frames, wanted counts
        // source frames.
        at += chunk.frames * repeat;
        wanted -= chunk.frames;
    }
    return VoiceOutcome::Running;
}

// Call only with a mixable format, as the rate is a divisor. Both sample types get the same gain
// without conversion, so float sources must use the 16-bit scale.
void Voice::addChunk(const AudioChunk& chunk, const AudioFormat& format, std::span<float> mix, std::size_t at,
                     float gain) const
{
    const std::size_t repeat = audioformat::kMixRate / format.rate;
    float* out = mix.data() + at * 2;
    if (format.sampleCode == audioformat::kSampleInt16) {
        const auto* samples = static_cast<const std::int16_t*>(chunk.samples);
        if (format.channels == 2) {
            addFrames<std::int16_t, 2>(samples, chunk.frames, repeat, out, gain);
        } else {
            addFrames<std::int16_t, 1>(samples, chunk.frames, repeat, out, gain);
        }
        return;
    }
    const auto* samples = static_cast<const float*>(chunk.samples);
    if (format.channels == 2) {
        addFrames<float, 2>(samples, chunk.frames, repeat, out, gain);
    } else {
        addFrames<float, 1>(samples, chunk.frames, repeat, out, gain);
    }
}

}  // namespace zvt
