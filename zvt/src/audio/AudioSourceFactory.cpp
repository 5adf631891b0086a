/*
 * Decides from a file's first bytes which decoder reads it, and hands that decoder ownership of
 * the file. A null result means that no decoder fits or that the NOG decoder would not open.
 */
#include "audio/AudioSourceFactory.h"

#include "audio/ImaAdpcmDecoder.h"
#include "audio/Mp3Decoder.h"
#include "audio/NogSource.h"
#include "audio/PcmWaveDecoder.h"
#include "audio/WaveHeader.h"
#include "nog/NogDecoder.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::array<std::uint8_t, 4> kRiff{'R', 'I', 'F', 'F'};

}  // namespace

std::unique_ptr<AudioSource> AudioSourceFactory::create(std::unique_ptr<AudioFile> file)
{
    if (!file->seek(0)) {
        return nullptr;
    }
    const auto magic = file->readTag();
    if (magic && NogDecoder::channelsOf(std::span<const std::uint8_t, 4>(*magic))) {
        // Reading the tag moved the position, and the NOG decoder is to start at the beginning.
        file->seek(0);
        auto decoder = NogDecoder::open(std::move(file));
        return decoder ? std::make_unique<NogSource>(std::move(decoder)) : nullptr;
    }
    if (magic && *magic == kRiff) {
        file->seek(WaveHeader::kFormatTagOffset);
        // A format tag that cannot be read counts as 0 and gets no decoder.
        switch (file->readU16().value_or(0)) {
        case WaveHeader::kPcmTag:
            return std::make_unique<PcmWaveDecoder>(std::move(file));
        case WaveHeader::kImaAdpcmTag:
            return std::make_unique<ImaAdpcmDecoder>(std::move(file));
        case WaveHeader::kMp3Tag:
            return std::make_unique<Mp3Decoder>(std::move(file));
        default:
            return nullptr;
        }
    }
    // Files too short for a tag end up here as well.
    return std::make_unique<Mp3Decoder>(std::move(file));
}

}  // namespace zvt
