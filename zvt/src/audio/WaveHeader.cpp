/*
 * Reads the fixed start of a RIFF WAVE file field by field, relying on each read to move the file
 * on to the next. The format chunk must come directly after the WAVE tag.
 */
#include "audio/WaveHeader.h"

#include "audio/AudioFile.h"

#include <array>

namespace zvt {

namespace {

// The array size of 5 is four letters plus the terminator, so a tag of another length does not
// compile.
bool isTag(const std::optional<std::array<std::uint8_t, 4>>& tag, const char (&expected)[5])
{
    return tag && (*tag)[0] == expected[0] && (*tag)[1] == expected[1] && (*tag)[2] == expected[2] &&
           (*tag)[3] == expected[3];
}

}  // namespace

std::optional<WaveHeader> WaveHeader::read(AudioFile& file)
{
    if (!file.seek(0) || !isTag(file.readTag(), "RIFF") || !file.readU32() || !isTag(file.readTag(), "WAVE") ||
        !isTag(file.readTag(), "fmt ")) {
        return std::nullopt;
    }
    const auto chunkSize = file.readU32();
    const auto tag = file.readU16();
    const auto channels = file.readU16();
    const auto rate = file.readU32();
    // Not kept in the result, but it must be read to reach the block alignment behind it.
    const auto bytesPerSecond = file.readU32();
    const auto blockAlign = file.readU16();
    const auto bits = file.readU16();
    if (!chunkSize || !tag || !channels || !rate || !bytesPerSecond || !blockAlign || !bits) {
        return std::nullopt;
    }
    WaveHeader header;
    header.formatTag = *tag;
    header.channels = *channels;
    header.sampleRate = *rate;
    header.blockAlign = *blockAlign;
    header.bitsPerSample = *bits;
    // A chunk size of 16 gives 36, the end of the fields read here; larger chunks end later.
    header.formatChunkEnd = kFormatTagOffset + *chunkSize;
    return header;
}

}  // namespace zvt
