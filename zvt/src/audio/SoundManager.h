#pragma once

#include "audio/Voice.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zvt {

class AudioMixer;
class Sound;

// The process-wide volumes and mutes of sound effects and music, the stack of background
// music with its cross-fades, pausing everything around a modal message box, and silence
// while the frame is minimised. User-interface thread only. While one exists it is the
// manager every Sound uses.
class SoundManager {
public:
    static constexpr std::int32_t kMusicFade = 2500;
    static constexpr std::int32_t kFadeTimerId = 4096;

    // Installs its end callback on the mixer.
    explicit SoundManager(AudioMixer& mixer);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    // Destroys every music.
    ~SoundManager();

    static SoundManager* current();
    AudioMixer& mixer() { return mixer_; }

    void setSoundVolume(float volume);
    void setMusicVolume(float volume, std::int32_t fadeTime);
    float getSoundVolume() const { return soundVolume_; }
    float getMusicVolume() const { return musicVolume_; }
    void setSoundsMuted(Switch muted);
    void setMusicMuted(Switch muted);
    bool isSoundsMuted() const { return soundsMuted_ == Switch::On; }
    bool isMusicMuted() const { return musicMuted_ == Switch::On; }
    void pauseAll(Switch on);
    void setMinimised(Switch on);

    void pushMusic(std::string_view prefix);
    void popMusic();
    const Sound* currentMusic() const { return currentMusic_.get(); }
    std::size_t stackedMusicCount() const { return musicStack_.size(); }

    // For Sound: a sound got its voice; a sound is being destroyed.
    void adopt(Sound& sound);
    void forget(const Sound& sound);

private:
    void voiceEnded(Sound* owner);
    void applyMusicMute();
    void updateOutput();
    void startCurrentMusic();
    static void destroyFadingMusic(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                                   std::int32_t lastRepetition);

    AudioMixer& mixer_;
    float soundVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    float savedMasterVolume_ = 1.0f;
    Switch minimised_ = Switch::Off;
    Switch soundsMuted_ = Switch::Off;
    Switch musicMuted_ = Switch::Off;
    std::vector<Sound*> active_;
    std::vector<Sound*> paused_;
    std::vector<std::unique_ptr<Sound>> musicStack_;
    std::unique_ptr<Sound> currentMusic_;
    std::unique_ptr<Sound> fadingMusic_;
};

}  // namespace zvt
