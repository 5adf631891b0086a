#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct gzFile_s;

namespace tabrina {

// One file of a package archive: its name, its new hash (the tar modification time field; 0
// means the file is to be deleted) and its contents.
struct TarEntry {
    std::string name;
    std::uint32_t hash = 0;
    std::vector<std::uint8_t> contents;
};

// Reads a gzip-compressed tar archive in 512-byte blocks. Every header's checksum is checked and
// the gzip check value is read at the end, so a damaged or cut archive shows as corrupt.
class TarArchiveReader {
public:
    enum class Step { Entry, End, Corrupt };

    explicit TarArchiveReader(const std::filesystem::path& path);
    ~TarArchiveReader();

    TarArchiveReader(const TarArchiveReader&) = delete;
    TarArchiveReader& operator=(const TarArchiveReader&) = delete;

    // The next entry, the clean end of the archive (empty header, gzip data whole), or corrupt.
    Step next(TarEntry& entry);
    // Compressed bytes read so far.
    std::uint64_t compressedOffset() const;

private:
    struct Closer {
        void operator()(gzFile_s* file) const;
    };

    bool readBlocks(std::uint8_t* into, std::size_t size);
    Step finish();

    std::unique_ptr<gzFile_s, Closer> file_;
};

}  // namespace tabrina
