/*
 * Walks the chunks of a RIFF WAVE file held in memory and turns the first data chunk into samples.
 * The format chunk must come earlier, because its channel count decides how the data divides into
 * frames. Other chunks are stepped over by their size.
 */
#include "WaveReader.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zvt {

namespace {

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::uint16_t kPcmTag = 1;
constexpr std::uint16_t kSampleBits = 16;
constexpr std::size_t kSampleBytes = 2;
constexpr unsigned kByteBits = 8;

// Goes from the last byte down, so the first one ends lowest: 44 AC 00 00 in hex gives 44100.
// There is no bounds check; callers make sure the bytes exist.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << kByteBits) | bytes[at + i];
    return value;
}

bool tagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag)
{
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Format {
    std::uint16_t channels;
    std::uint32_t rate;
};

Format readFormat(std::span<const std::uint8_t> chunk)
{
    // This size covers the fixed offsets read below, the last of which ends at byte 16.
    if (chunk.size() < kPcmFormatSize)
        throw WaveError("format chunk too short");
    if (littleEndian(chunk, 0, 2) != kPcmTag)
        throw WaveError("not PCM data");
    const auto channels = static_cast<std::uint16_t>(littleEndian(chunk, 2, 2));
    if (channels != 1 && channels != 2)
        throw WaveError("only one or two channels are supported");
    if (littleEndian(chunk, 14, 2) != kSampleBits)
        throw WaveError("only 16-bit samples are supported");
    return {channels, littleEndian(chunk, 4, 4)};
}

}  // namespace

PcmAudio WaveReader::read(std::span<const std::uint8_t> file)
{
    if (file.size() < kRiffHeader || !tagIs(file, 0, "RIFF") || !tagIs(file, 8, "WAVE"))
        throw WaveError("not a RIFF WAVE file");
    std::optional<Format> format;
    std::size_t at = kRiffHeader;
    while (file.size() - at >= kChunkHeader) {
        const std::size_t declared = littleEndian(file, at + 4, 4);
        // A declared size beyond the end of the file is cut to what is left, so a truncated file
        // still yields its samples.
        const std::size_t size = std::min(declared, file.size() - at - kChunkHeader);
        const std::span<const std::uint8_t> body = file.subspan(at + kChunkHeader, size);
        if (tagIs(file, at, "fmt ")) {
            format = readFormat(body);
        } else if (tagIs(file, at, "data")) {
            if (!format)
                throw WaveError("data chunk before the format chunk");
            const std::size_t frameBytes = kSampleBytes * format->channels;
            PcmAudio audio{format->rate, format->channels == 2 ? NogChannels::Stereo : NogChannels::Mono, {}};
            // An incomplete last frame is dropped: 10 stereo bytes make two frames, so 4 samples.
            audio.samples.resize(size / frameBytes * format->channels);
            for (std::size_t i = 0; i < audio.samples.size(); ++i)
                audio.samples[i] = static_cast<std::int16_t>(littleEndian(body, i * kSampleBytes, kSampleBytes));
            return audio;
        }
        // Chunks are padded to an even size.
        at += kChunkHeader + size + (size % 2);
        // The padding byte may be absent at the end of the file. Without this test the unsigned
        // subtraction in the loop condition would wrap to a huge number.
        if (at > file.size())
            break;
    }
    throw WaveError("no data chunk");
}

}  // namespace zvt
