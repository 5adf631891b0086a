/*
 * Wraps a C file handle for the sound decoders, with reads that advance a shared position and
 * small readers for little-endian numbers and tags built on them. A short read gives an empty
 * result, but the bytes it did get are consumed.
 */
#include "audio/AudioFile.h"

#include <array>
#include <limits>

namespace zvt {

std::unique_ptr<AudioFile> AudioFile::open(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    // The size is the position at the end of the file, or 0 if that cannot be found. Reading then
    // starts from the front again.
    std::uint64_t size = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long end = std::ftell(file);
        size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
    std::fseek(file, 0, SEEK_SET);
    return std::make_unique<AudioFile>(file, size);
}

AudioFile::AudioFile(std::FILE* file, std::uint64_t size) : file_(file), size_(size) {}

std::size_t AudioFile::read(std::span<std::uint8_t> buffer)
{
    return std::fread(buffer.data(), 1, buffer.size(), file_.get());
}

bool AudioFile::seek(std::uint64_t offset)
{
    // fseek takes a long, which on some platforms has 32 bits; a larger offset would be changed by
    // the cast.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) {
        return false;
    }
    return std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0;
}

std::uint64_t AudioFile::position() const
{
    const long at = std::ftell(file_.get());
    // ftell returns -1 on failure, which is reported as 0.
    return at > 0 ? static_cast<std::uint64_t>(at) : 0;
}

std::optional<std::uint32_t> AudioFile::readU32()
{
    std::array<std::uint8_t, 4> bytes{};
    if (read(bytes) != bytes.size()) {
        return std::nullopt;
    }
    // The top byte is shifted as unsigned because it can reach the sign bit.
    return static_cast<std::uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16) |
           static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::optional<std::uint16_t> AudioFile::readU16()
{
    std::array<std::uint8_t, 2> bytes{};
    if (read(bytes) != bytes.size()) {
        return std::nullopt;
    }
    // Bytes 02 01 give 258.
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

std::optional<std::array<std::uint8_t, 4>> AudioFile::readTag()
{
    std::array<std::uint8_t, 4> bytes{};
    if (read(bytes) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace zvt
