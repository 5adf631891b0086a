/*
 * Builds small sound files byte by byte in memory, so that audio tests need no stored samples. The
 * helpers append little-endian fields, riff() puts the container and format header around finished
 * chunks, and the wave builders supply their format values and sample data. The MP3 builders
 * string together silent frames, one of them behind a small header, and writeFile() puts any of
 * the results on disk.
 */
#include "AudioFixtures.h"

#include <fstream>
#include <stdexcept>

namespace audiotest {

namespace {

void put16(Bytes& out, std::uint32_t value)
{
    // The low byte goes first, and bits above the lower 16 are cut off.
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(Bytes& out, std::uint32_t value)
{
    // The low half goes first: 0x12345678 becomes 78 56 34 12.
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Copies exactly four characters without the terminator, so the tag must not be shorter.
void putTag(Bytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

Bytes riff(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t blockAlign,
           std::uint16_t bits, const Bytes& extra, const Bytes& chunks)
{
    Bytes out;
    putTag(out, "RIFF");
    // The size leaves out the eight bytes of the tag and the size field itself. Two 16-bit samples
    // make a chunk of 8 + 4 = 12 bytes, so the field holds 4 + 8 + 16 + 12 = 40 in a file of 48
    // bytes.
    put32(out, static_cast<std::uint32_t>(4 + 8 + 16 + extra.size() + chunks.size()));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, static_cast<std::uint32_t>(16 + extra.size()));
    put16(out, tag);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * blockAlign);
    put16(out, blockAlign);
    put16(out, bits);
    out.insert(out.end(), extra.begin(), extra.end());
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

Bytes dataChunk(std::span<const std::uint8_t> data)
{
    Bytes out;
    putTag(out, "data");
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Also catches a file that could not be opened, as the stream then stays in its failed state.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Bytes pcmWave(std::uint32_t rate, std::uint16_t channels, std::span<const std::int16_t> samples)
{
    Bytes data;
    for (const std::int16_t sample : samples) {
        put16(data, static_cast<std::uint16_t>(sample));
    }
    // A block is one sample for each channel, so stereo gives 2 * 2 = 4 bytes.
    return riff(1, channels, rate, static_cast<std::uint16_t>(2 * channels), 16, {}, dataChunk(data));
}

Bytes eightBitWave(std::uint32_t rate, std::span<const std::uint8_t> samples)
{
    return riff(1, 1, rate, 1, 8, {}, dataChunk(samples));
}

Bytes waveWithTag(std::uint16_t tag)
{
    // 64 zero bytes are 32 silent mono frames. The format tag is the one value the caller chooses.
    const Bytes data(64, 0);
    return riff(tag, 1, 44100, 2, 16, {}, dataChunk(data));
}

Bytes adpcmWave(std::uint16_t channels, std::uint16_t blockAlign, std::uint16_t samplesPerBlock,
                std::span<const std::uint8_t> data, std::uint32_t factFrames)
{
    Bytes extra;
    // The 2 is the byte count of the field that follows. Together they lengthen the format chunk
    // from 16 to 20 bytes.
    put16(extra, 2);
    put16(extra, samplesPerBlock);
    Bytes chunks;
    // Zero leaves the chunk out, so a file can be built without a stated frame count.
    if (factFrames != 0) {
        putTag(chunks, "fact");
        put32(chunks, 4);
        put32(chunks, factFrames);
    }
    const Bytes payload = dataChunk(data);
    chunks.insert(chunks.end(), payload.begin(), payload.end());
    return riff(17, channels, 44100, blockAlign, 4, extra, chunks);
}

Bytes silentMp3(std::size_t frameCount, std::uint32_t rate)
{
    // 128 kbit/s, no padding, no CRC, stereo; the side information and main data are all
    // zero, which decodes to silence.
    const std::uint8_t rateBits = rate == 48000 ? 0x94 : 0x90;
    // Integer division gives 417 bytes at 44100 and 384 at 48000. Other rates would get the header
    // bits of 44100, so pass one of these two.
    const std::size_t frameBytes = 144 * 128000 / rate;
    Bytes out;
    for (std::size_t f = 0; f < frameCount; ++f) {
        const std::size_t start = out.size();
        out.insert(out.end(), {0xFF, 0xFB, rateBits, 0x00});
        // Fills the frame with zeros behind its 4-byte header, 413 of them at 44100.
        out.resize(start + frameBytes, 0);
    }
    return out;
}

Bytes factMp3(std::size_t frameCount, std::uint32_t skip, std::uint32_t play)
{
    Bytes out;
    putTag(out, "FACT");
    // The 8 equals the size of the two 32-bit values after it, so the audio starts at byte 16.
    put32(out, 8);
    put32(out, skip);
    put32(out, play);
    const Bytes audio = silentMp3(frameCount, 44100);
    out.insert(out.end(), audio.begin(), audio.end());
    return out;
}

}  // namespace audiotest
