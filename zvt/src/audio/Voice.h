#pragma once

#include "audio/AudioSource.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

namespace zvt {

class Sound;

enum class VoiceState : std::uint8_t { Playing = 0, Paused = 1, Stopped = 2 };
enum class Switch : std::uint8_t { Off, On };

// What a mixing pass did with a voice.
enum class VoiceOutcome : std::uint8_t { Running, Ended };

// One file playing in the mixer. The user-interface thread calls the public operations; the
// mixing thread mixes. Every field is guarded by the mixer's lock, which each operation takes.
class Voice {
public:
    static constexpr std::uint32_t kForever = 0xFFFFFFFFu;  // play(-1)
    static constexpr double kPassesPerMillisecond = 0.019140625;
    static constexpr std::size_t kFramesWithoutSource = 2048;

    Voice(std::mutex& mixerLock, std::unique_ptr<AudioSource> source, Sound* owner);

    // repetitions -1 plays for ever.
    void play(std::int32_t repetitions);
    void stop();
    void pause(Switch on, std::int32_t fadeTime);
    void fadeOutAndStop(std::int32_t time);
    void setVolume(float volume);
    // A ramp shorter than half a pass applies at once.
    void rampTo(float volume, std::int32_t time);
    void setMuted(Switch muted);

    VoiceState state() const;
    float volume() const;
    bool isMuted() const;
    Sound* owner() const { return owner_; }

    // Mixing thread, under the mixer's lock: adds one pass of this voice to `mix` (stereo
    // frames) with the master volume; `haveOutput` false uses up one repetition per pass.
    VoiceOutcome mixLocked(std::span<float> mix, float masterVolume, bool haveOutput);

private:
    void stopLocked();
    void setVolumeLocked(float volume);
    void rampToLocked(float volume, std::int32_t time);
    void addChunk(const AudioChunk& chunk, const AudioFormat& format, std::span<float> mix, std::size_t at,
                  float gain) const;

    std::mutex& lock_;
    float volume_ = 1.0f;
    float rampStep_ = 0.0f;
    VoiceState state_ = VoiceState::Stopped;
    std::uint32_t rampPasses_ = 0;
    std::uint32_t repetitionsLeft_ = 0;
    std::unique_ptr<AudioSource> source_;
    Switch muted_ = Switch::Off;
    Sound* owner_;
};

}  // namespace zvt
