/*
 * Connects a configured sound to a mixer voice, which is created on the first successful play and
 * kept until destruction. Settings made before that have no voice to reach: the volume is stored
 * and applied later, while mute comes from the manager through adopt. When the voice runs out, the
 * manager calls stop with Notify::Yes, which broadcasts the end to listeners.
 */
#include "audio/Sound.h"

#include "audio/AudioMixer.h"
#include "audio/SoundManager.h"
#include "base/ConfigManager.h"

#include <algorithm>

namespace zvt {

std::string soundFileOf(std::string_view prefix)
{
    const char* file = ConfigManager::getString(prefix, "Sound.file");
    if (file == nullptr) {
        file = ConfigManager::getString(prefix, "Music.file");
    }
    std::string path = file != nullptr ? std::string(file).substr(0, Sound::kMaxFileLength) : std::string();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The manager is looked up once, so a sound built before one is installed stays without it. The
// pointer is used again in the destructor, so the manager must outlive the sound.
Sound::Sound(std::string_view prefix, SoundKind kind)
    : manager_(SoundManager::current()), kind_(kind), file_(soundFileOf(prefix))
{
    if (!ConfigManager::getFloat(prefix, "Sound.volume", configuredVolume_)) {
        ConfigManager::getFloat(prefix, "Music.volume", configuredVolume_);
    }
    if (const char* text = ConfigManager::getString(prefix, "Sound.text")) {
        text_ = text;
    }
    setVolume(1.0f, 0);
}

Sound::~Sound()
{
    // Leaving the manager's lists comes first, so voiceEnded can no longer match this sound while
    // its voice is being removed.
    if (manager_ != nullptr) {
        manager_->forget(*this);
    }
    if (voice_ != nullptr) {
        voice_->stop();
        manager_->mixer().destroyVoice(voice_);
    }
}

float Sound::voiceVolume() const
{
    // Music gets 1.0 here because the manager passes the music volume through setVolume instead.
    // An effect with manager volume 0.5, configured 0.8 and own volume 0.5 plays at 0.2.
    const float base = kind_ == SoundKind::Effect && manager_ != nullptr ? manager_->getSoundVolume() : 1.0f;
    return base * configuredVolume_ * volume_;
}

bool Sound::play(std::int32_t repetitions, std::int32_t fadeIn)
{
    if (voice_ == nullptr) {
        voice_ = manager_ != nullptr && !file_.empty() ? manager_->mixer().createVoice(file_, this) : nullptr;
        if (voice_ == nullptr) {
            // There is no voice to stop here; the call is made for its broadcast, so listeners
            // waiting for the end are not left hanging.
            stop(Notify::Yes);
            return false;
        }
        voice_->setVolume(voiceVolume());
        // Runs once per voice, which keeps the sound from entering the manager's active list twice
        // on replay.
        manager_->adopt(*this);
    }
    if (fadeIn > 0) {
        voice_->setVolume(0.0f);
        voice_->rampTo(voiceVolume(), fadeIn);
    }
    voice_->play(repetitions);
    return true;
}

void Sound::stop(Notify notify)
{
    if (voice_ != nullptr) {
        voice_->stop();
    }
    if (notify == Notify::Yes) {
        Event event;
        event.type = SOUND_ENDED;
        broadcast(event);
    }
}

void Sound::pause(Switch on)
{
    if (voice_ != nullptr) {
        voice_->pause(on, 0);
    }
}

void Sound::pauseWithFade(std::int32_t time)
{
    if (voice_ != nullptr) {
        voice_->pause(Switch::On, time);
    }
}

void Sound::fadeOut(std::int32_t time)
{
    if (voice_ != nullptr) {
        voice_->fadeOutAndStop(time);
    }
}

void Sound::setVolume(float volume, std::int32_t time)
{
    volume_ = volume;
    if (voice_ != nullptr) {
        // voiceVolume is computed afresh, so passing the unchanged own volume still picks up a new
        // manager volume.
        voice_->rampTo(voiceVolume(), time);
    }
}

void Sound::setMuted(Switch muted)
{
    if (voice_ != nullptr) {
        voice_->setMuted(muted);
    }
}

bool Sound::isPlaying() const { return voice_ != nullptr && voice_->state() == VoiceState::Playing; }

bool Sound::isPaused() const { return voice_ != nullptr && voice_->state() == VoiceState::Paused; }

}  // namespace zvt
