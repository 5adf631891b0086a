#pragma once

#include "nog/NogInput.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace zvt {

// A sound file read by handle: the decoders read, seek and ask its size. Owns the handle.
class AudioFile : public NogInput {
public:
    // None when the file cannot be opened for reading.
    static std::unique_ptr<AudioFile> open(const std::filesystem::path& path);
    // Takes over an open file of `size` bytes.
    AudioFile(std::FILE* file, std::uint64_t size);

    std::size_t read(std::span<std::uint8_t> buffer) override;
    bool seek(std::uint64_t offset) override;
    std::uint64_t size() const { return size_; }

    // Little-endian values; none when the file ends first.
    std::optional<std::uint32_t> readU32();
    std::optional<std::uint16_t> readU16();
    // Exactly four bytes, as a chunk tag or magic.
    std::optional<std::array<std::uint8_t, 4>> readTag();
    std::uint64_t position() const;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Closer> file_;
    std::uint64_t size_;
};

}  // namespace zvt
