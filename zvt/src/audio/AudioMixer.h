#pragma once

#include "audio/AudioFormat.h"
#include "audio/Voice.h"
#include "platform/AudioOutput.h"
#include "platform/Clock.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zvt {

class Sound;

// The software mixer: up to 512 voices mixed into 44100 Hz stereo blocks of 2304 frames on a
// thread of its own, handed to the output device. Voices that end are reported to the
// user-interface thread through a queue it empties with deliverPending() once per main-loop turn.
class AudioMixer {
public:
    static constexpr std::size_t kMaxVoices = 512;
    using OutputFactory = std::function<std::unique_ptr<platform::AudioOutput>()>;
    // Runs on the user-interface thread inside deliverPending().
    using EndCallback = std::function<void(AudioMixer&, Sound* owner)>;

    // Opens the output at once.
    explicit AudioMixer(OutputFactory outputFactory);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    // Starts the mixing thread, which paces itself by `clock`.
    void start(platform::Clock& clock);
    // Ends the thread and destroys every voice and the output. Also done on destruction.
    void shutdown();

    // None when the file cannot be opened or every slot is taken. A file that is not recognised
    // gets a voice that ends at once.
    Voice* createVoice(const std::filesystem::path& path, Sound* owner);
    void destroyVoice(Voice* voice);
    std::size_t voiceCount() const;

    void suspendOutput();
    void resumeOutput();
    bool hasOutput() const;

    void setMasterVolume(float volume);
    float masterVolume() const;
    void setEndCallback(EndCallback callback);

    // One mixing pass; the thread runs them, tests may call it directly instead.
    void mixPass();
    // User-interface thread: tells the end callback about every voice that ended since the
    // last call and still exists.
    void deliverPending();

private:
    struct EndNotice {
        std::size_t slot;
        const Voice* voice;
    };

    void run(platform::Clock& clock);
    void convertBlock();

    OutputFactory outputFactory_;
    EndCallback endCallback_;

    mutable std::mutex lock_;  // the slots, the voices, the master volume and the pass
    std::array<std::unique_ptr<Voice>, kMaxVoices> voices_;
    std::size_t voiceCount_ = 0;
    float masterVolume_ = 1.0f;
    std::vector<float> mixBuffer_;
    std::vector<std::int16_t> block_;
    std::vector<EndNotice> ended_;
    std::vector<EndNotice> delivering_;

    // The output may be replaced while the thread writes to it: replacing it takes both locks,
    // the pass reads it under lock_ and writes to it under outputLock_.
    std::mutex outputLock_;
    std::unique_ptr<platform::AudioOutput> output_;

    std::atomic<bool> quit_{false};
    std::thread thread_;
};

}  // namespace zvt
