#pragma once

#include "audio/AudioFile.h"
#include "audio/AudioSource.h"

#include <memory>

namespace zvt {

// Picks a file's decoder by its first bytes: "NOG1"/"NOG2" NOG; "RIFF" by the format tag
// (PCM, IMA ADPCM or MP3; another tag has no decoder); anything else MP3.
class AudioSourceFactory {
public:
    AudioSourceFactory() = delete;

    // None when the file is not recognised.
    static std::unique_ptr<AudioSource> create(std::unique_ptr<AudioFile> file);
};

}  // namespace zvt
