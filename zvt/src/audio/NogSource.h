#pragma once

#include "audio/AudioSource.h"
#include "nog/NogDecoder.h"

#include <memory>

namespace zvt {

// A NOG file as one of the mixer's sources.
class NogSource : public AudioSource {
public:
    explicit NogSource(std::unique_ptr<NogDecoder> decoder) : decoder_(std::move(decoder)) {}

    AudioFormat format() const override;
    AudioChunk read(std::size_t maximumFrames) override;
    void rewind() override { decoder_->rewind(); }

private:
    std::unique_ptr<NogDecoder> decoder_;
};

}  // namespace zvt
