/*
 * Keeps sound effects and music under common volume, mute and pause control. Effects are owned
 * elsewhere and enter active_ through adopt when they get a voice; music is owned here, as the
 * current piece, a stack of interrupted ones and one that is fading out. Pushing pauses the
 * current piece with a fade, and popping fades it out and brings back the one below. A timer
 * destroys the faded piece, reaching the manager through the installed pointer.
 */
#include "audio/SoundManager.h"

#include "audio/AudioMixer.h"
#include "audio/Sound.h"
#include "base/TimerService.h"

#include <algorithm>
#include <cstdio>

namespace zvt {

namespace {

SoundManager* installed = nullptr;

void erase(std::vector<Sound*>& list, const Sound& sound)
{
    list.erase(std::remove(list.begin(), list.end(), &sound), list.end());
}

bool contains(const std::vector<Sound*>& list, const Sound* sound)
{
    return std::find(list.begin(), list.end(), sound) != list.end();
}

}  // namespace

SoundManager::SoundManager(AudioMixer& mixer) : mixer_(mixer)
{
    mixer_.setMasterVolume(savedMasterVolume_);
    mixer_.setEndCallback([this](AudioMixer&, Sound* owner) { voiceEnded(owner); });
    installed = this;
}

SoundManager::~SoundManager()
{
    // The timer goes first so it cannot fire during teardown. The music is destroyed explicitly
    // while this object is still whole, because each Sound destructor calls forget and may use the
    // mixer.
    TimerService::instance().killTimer(&SoundManager::destroyFadingMusic, kFadeTimerId);
    musicStack_.clear();
    currentMusic_.reset();
    fadingMusic_.reset();
    mixer_.setEndCallback(nullptr);
    if (installed == this) {
        installed = nullptr;
    }
}

SoundManager* SoundManager::current() { return installed; }

void SoundManager::adopt(Sound& sound)
{
    // Music stays out of active_, so effect volume, effect mute, pauseAll and end notices do not
    // touch it.
    if (sound.kind() == SoundKind::Music) {
        sound.setMuted(musicMuted_);
        return;
    }
    active_.push_back(&sound);
    sound.setMuted(soundsMuted_);
}

void SoundManager::forget(const Sound& sound)
{
    erase(active_, sound);
    erase(paused_, sound);
}

void SoundManager::voiceEnded(Sound* owner)
{
    // The owner is looked up by address before it is used, so a sound that has already left both
    // lists is not dereferenced. Ends of music are ignored here too.
    if (contains(active_, owner) || contains(paused_, owner)) {
        owner->stop(Notify::Yes);
    }
}

void SoundManager::setSoundVolume(float volume)
{
    // Only a rise from zero lifts the mute: going from 0 to 0.8 unmutes, while going from 0.5 to
    // 0.8 leaves a mute set by the user in place.
    if (volume > 0.0f && soundVolume_ <= 0.0f) {
        setSoundsMuted(Switch::Off);
    }
    if (volume <= 0.0f) {
        setSoundsMuted(Switch::On);
    }
    // Must be stored before the loop, since each sound reads it back through getSoundVolume.
    soundVolume_ = volume;
    for (Sound* sound : active_) {
        sound->setVolume(sound->volume(), 0);
    }
}

void SoundManager::setMusicVolume(float volume, std::int32_t fadeTime)
{
    if (volume > 0.0f && musicVolume_ <= 0.0f) {
        setMusicMuted(Switch::Off);
    }
    // A fade to zero does not mute, because muting at once would cut off the audible fade.
    if (volume <= 0.0f && fadeTime == 0) {
        setMusicMuted(Switch::On);
    }
    musicVolume_ = volume;
    for (const auto& music : musicStack_) {
        music->setVolume(volume, 0);
    }
    if (currentMusic_) {
        currentMusic_->setVolume(volume, fadeTime);
    }
}

void SoundManager::setSoundsMuted(Switch muted)
{
    if (muted != soundsMuted_) {
        soundsMuted_ = muted;
        for (Sound* sound : active_) {
            sound->setMuted(muted);
        }
    }
    updateOutput();
}

void SoundManager::setMusicMuted(Switch muted)
{
    if (muted != musicMuted_) {
        musicMuted_ = muted;
        applyMusicMute();
    }
    updateOutput();
}

void SoundManager::applyMusicMute()
{
    for (const auto& music : musicStack_) {
        music->setMuted(musicMuted_);
    }
    if (currentMusic_) {
        currentMusic_->setMuted(musicMuted_);
    }
}

void SoundManager::updateOutput()
{
    // Output is suspended only when both groups are muted; lifting either mute resumes it.
    if (soundsMuted_ == Switch::On && musicMuted_ == Switch::On) {
        mixer_.suspendOutput();
    } else {
        mixer_.resumeOutput();
    }
}

void SoundManager::setMinimised(Switch on)
{
    if (on == minimised_) {
        return;
    }
    minimised_ = on;
    // Only the master volume changes, so the mutes and the separate volumes survive minimising.
    mixer_.setMasterVolume(on == Switch::On ? 0.0f : savedMasterVolume_);
}

void SoundManager::pauseAll(Switch on)
{
    if (on == Switch::Off) {
        for (Sound* sound : paused_) {
            sound->pause(Switch::Off);
        }
        paused_.clear();
        return;
    }
    // While a pause is in force, a second one adds nothing, not even sounds started since.
    if (!paused_.empty()) {
        return;
    }
    for (Sound* sound : active_) {
        // Sounds that were already paused are left off the list, so lifting the pause does not
        // start them. Stopped sounds do get listed, but their voices ignore both pausing and
        // resuming.
        if (!sound->isPaused()) {
            sound->pause(Switch::On);
            paused_.push_back(sound);
        }
    }
}

void SoundManager::pushMusic(std::string_view prefix)
{
    const std::string file = soundFileOf(prefix);
    std::FILE* probe = file.empty() ? nullptr : std::fopen(file.c_str(), "rb");
    if (probe == nullptr) {
        return;
    }
    std::fclose(probe);
    auto music = std::make_unique<Sound>(prefix, SoundKind::Music);
    // The same file keeps playing without a break. The new Sound is stacked unplayed as a marker,
    // so that the matching popMusic removes it and changes nothing audible.
    if (currentMusic_ && currentMusic_->file() == music->file()) {
        musicStack_.push_back(std::move(music));
        return;
    }
    if (currentMusic_) {
        currentMusic_->pauseWithFade(kMusicFade);
        musicStack_.push_back(std::move(currentMusic_));
    }
    currentMusic_ = std::move(music);
    startCurrentMusic();
}

void SoundManager::popMusic()
{
    if (musicStack_.empty()) {
        return;
    }
    std::unique_ptr<Sound> top = std::move(musicStack_.back());
    musicStack_.pop_back();
    // The entry was a marker for the piece already playing. For example, pushing A, A, B stacks A
    // and A under B: the first pop returns to A, the second only drops the marker.
    if (currentMusic_ && top->file() == currentMusic_->file()) {
        return;
    }
    // A timer left from an earlier pop would destroy the new fading piece too soon. If that
    // earlier piece is still fading, the assignment below destroys it at once.
    TimerService::instance().killTimer(&SoundManager::destroyFadingMusic, kFadeTimerId);
    fadingMusic_ = std::move(currentMusic_);
    if (fadingMusic_) {
        fadingMusic_->fadeOut(kMusicFade);
        TimerService::instance().setFunctionTimer(&SoundManager::destroyFadingMusic, kFadeTimerId, kMusicFade, 1, 0, 0,
                                                  0);
    }
    currentMusic_ = std::move(top);
    startCurrentMusic();
}

void SoundManager::startCurrentMusic()
{
    // Set before play, whose fade-in rises from silence to this volume. The mute follows play
    // because without a voice setMuted has no effect.
    currentMusic_->setVolume(musicVolume_, 0);
    currentMusic_->play(-1, kMusicFade);
    currentMusic_->setMuted(musicMuted_);
}

void SoundManager::destroyFadingMusic(std::int32_t, std::int32_t tick, std::int32_t, std::int32_t, std::int32_t)
{
    if (tick == 0 && installed != nullptr) {
        installed->fadingMusic_.reset();
    }
}

}  // namespace zvt
