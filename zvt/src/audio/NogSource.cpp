/*
 * Passes a NOG decoder's samples to the mixer, turning sample counts into frame counts: 2048
 * samples of two channels are 1024 frames.
 */
#include "audio/NogSource.h"

namespace zvt {

AudioFormat NogSource::format() const
{
    return {nogformat::kSampleRate, static_cast<std::uint32_t>(decoder_->channels()), nogformat::kFloatSampleCode};
}

AudioChunk NogSource::read(std::size_t maximumFrames)
{
    const std::span<const float> samples = decoder_->read(maximumFrames);
    return {samples.data(), samples.size() / static_cast<std::size_t>(decoder_->channels())};
}

}  // namespace zvt
