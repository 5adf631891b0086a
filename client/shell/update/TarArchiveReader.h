#pragma once

#include "update/UpdateLimits.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct gzFile_s;

namespace tabrina {

// One file of a package archive: its name, its new hash (the tar modification time field; 0
// means the file is to be deleted), its size as the header gives it and its contents.
struct TarEntry {
    std::string name;
    std::uint32_t hash = 0;
    std::uint64_t size = 0;
    std::vector<std::uint8_t> contents;
};

// Reads a gzip-compressed tar archive in 512-byte blocks. Every header's checksum is checked and
// the gzip check value is read at the end, so a damaged or cut archive shows as corrupt. An
// entry larger than `largestEntry` is refused from its header, before any of it is unpacked.
class TarArchiveReader {
public:
    enum class Step { Entry, End, Corrupt, TooLarge };

    explicit TarArchiveReader(const std::filesystem::path& path,
                              std::uint64_t largestEntry = UpdateLimits{}.largestEntry);
    ~TarArchiveReader();

    TarArchiveReader(const TarArchiveReader&) = delete;
    TarArchiveReader& operator=(const TarArchiveReader&) = delete;

    // The next entry, the clean end of the archive (empty header, gzip data whole), corrupt, or
    // an entry too large to unpack (its name and size given, its contents not read).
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
    const std::uint64_t largestEntry_;
};

}  // namespace tabrina
