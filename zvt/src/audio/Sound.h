#pragma once

#include "audio/Voice.h"
#include "gui/EventSource.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zvt {

class SoundManager;

enum class SoundKind : std::uint8_t { Effect, Music };
enum class Notify : std::uint8_t { No, Yes };

// A sound built from configuration keys below a prefix ("Sound.file" or "Music.file", their
// ".volume" and "Sound.text"). It broadcasts event type 29 when it ends or cannot play.
// User-interface thread only.
class Sound : public EventSource {
public:
    static constexpr std::size_t kMaxFileLength = 255;

    // Without a sound manager the sound never plays (it only broadcasts its end).
    explicit Sound(std::string_view prefix, SoundKind kind = SoundKind::Effect);
    ~Sound() override;

    // repetitions -1 plays until stopped; fadeIn in milliseconds.
    bool play(std::int32_t repetitions, std::int32_t fadeIn);
    void stop(Notify notify);
    void pause(Switch on);
    void pauseWithFade(std::int32_t time);
    void fadeOut(std::int32_t time);
    void setVolume(float volume, std::int32_t time);
    void setMuted(Switch muted);
    bool isPlaying() const;
    bool isPaused() const;

    void setText(std::string text) { text_ = std::move(text); }
    const std::string& getText() const { return text_; }
    const std::string& file() const { return file_; }
    SoundKind kind() const { return kind_; }
    float volume() const { return volume_; }

private:
    // The voice volume: the manager's volume for this kind × configured × own volume.
    float voiceVolume() const;

    SoundManager* manager_;
    SoundKind kind_;
    std::string file_;
    float configuredVolume_ = 1.0f;
    float volume_ = 1.0f;
    std::string text_;
    Voice* voice_ = nullptr;
};

// The file a sound or music prefix names, as Sound reads it: at most 255 characters, with
// every "\" turned into "/"; empty when absent.
std::string soundFileOf(std::string_view prefix);

}  // namespace zvt
