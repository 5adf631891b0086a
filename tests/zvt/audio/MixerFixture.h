// A mixer on the capture output, driven one pass at a time by the test.
#pragma once

#include "AudioFixtures.h"

#include "WorkingDirectory.h"
#include "audio/AudioMixer.h"
#include "platform/CaptureAudioOutput.h"

#include <gtest/gtest.h>

#include <string>

namespace audiotest {

inline constexpr std::size_t kBlockSamples = 2 * 2304;

class MixerFixture : public ::testing::Test {
protected:
    MixerFixture()
        : record(std::make_shared<zvt::platform::CaptureAudioOutput::Record>()),
          mixer([record = record] { return std::make_unique<zvt::platform::CaptureAudioOutput>(record); })
    {
    }

    // The file is written under a fresh name.
    std::string file(const Bytes& bytes)
    {
        const std::string name = "sound" + std::to_string(files++) + ".bin";
        writeFile(name, bytes);
        return name;
    }

    zvt::Voice* voice(const Bytes& bytes, zvt::Sound* owner = nullptr)
    {
        zvt::Voice* created = mixer.createVoice(file(bytes), owner);
        EXPECT_NE(created, nullptr);
        return created;
    }

    // One pass; the block it wrote.
    std::vector<std::int16_t> pass()
    {
        record->clear();
        mixer.mixPass();
        return record->samples();
    }

    zvt_test::WorkingDirectory directory;
    std::shared_ptr<zvt::platform::CaptureAudioOutput::Record> record;
    zvt::AudioMixer mixer;
    int files = 0;
};

inline Bytes constantWave(std::uint32_t rate, std::size_t frames, std::int16_t value)
{
    const std::vector<std::int16_t> samples(frames, value);
    return pcmWave(rate, 1, samples);
}

}  // namespace audiotest
