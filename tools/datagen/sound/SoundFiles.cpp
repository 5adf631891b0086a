/*
 * Lays out audio as bytes and hands the short sounds to the file store. A WAVE is built in memory
 * as a 44-byte header followed by the samples. Long audio goes through the NOG encoder when that
 * is compiled in and falls back to the same WAVE form otherwise.
 */
#include "sound/SoundFiles.h"

#include "core/DataSetError.h"
#include "core/FileStore.h"

#ifdef DATAGEN_HAS_NOG
#include "NogEncoder.h"
#endif

namespace datagen {

namespace {

// Low byte first whatever the host's byte order, so 0x1234 is stored as 34 12.
void put16(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    put16(bytes, value & 0xFFFFU);
    put16(bytes, value >> 16);
}

void putTag(std::vector<std::uint8_t>& bytes, std::string_view tag)
{
    bytes.insert(bytes.end(), tag.begin(), tag.end());
}

#ifdef DATAGEN_HAS_NOG
constexpr int kNogQuality = 5;
#endif

}  // namespace

std::vector<std::uint8_t> SoundFiles::wave(const Audio& audio)
{
    const std::vector<std::int16_t> pcm = audio.pcm16();
    const auto dataSize = static_cast<std::uint32_t>(pcm.size() * 2);
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    const auto rate = static_cast<std::uint32_t>(audio.rate);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    putTag(bytes, "RIFF");
    // The RIFF size leaves out its own eight leading bytes, so 100 bytes of samples give 136 here
    // in a 144-byte file.
    put32(bytes, 36 + dataSize);
    putTag(bytes, "WAVEfmt ");
    put32(bytes, 16);
    put16(bytes, 1);
    put16(bytes, channels);
    put32(bytes, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put32(bytes, rate * channels * 2);
    put16(bytes, channels * 2);
    put16(bytes, 16);
    putTag(bytes, "data");
    put32(bytes, dataSize);
    for (const std::int16_t sample : pcm) {
        put16(bytes, static_cast<std::uint16_t>(sample));
    }
    return bytes;
}

std::string SoundFiles::storeWave(FileStore& files, std::string_view base, const Audio& audio)
{
    const std::string name = std::string(base) + ".wav";
    files.write(name, wave(audio), FileKind::Sound);
    return name;
}

std::vector<std::uint8_t> SoundFiles::encodeLong(const Audio& audio)
{
#ifdef DATAGEN_HAS_NOG
    if (audio.rate != 44100 || (audio.channels != 1 && audio.channels != 2)) {
        throw DataSetError("NOG holds 44100 Hz mono or stereo");
    }
    const zvt::NogEncoder encoder(audio.channels == 2 ? zvt::NogChannels::Stereo : zvt::NogChannels::Mono, kNogQuality);
    return encoder.encode(audio.pcm16());
#else
    return wave(audio);
#endif
}

// Has to switch on the same macro as encodeLong, or the extension would not match the bytes.
std::string SoundFiles::longName(std::string_view base)
{
#ifdef DATAGEN_HAS_NOG
    return std::string(base) + ".nog";
#else
    return std::string(base) + ".wav";
#endif
}

}  // namespace datagen
