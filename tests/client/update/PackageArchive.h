#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace update_test {

// Builds the gzip-compressed tar archives the download server sends: each entry's modification
// time field carries the file's new hash, 0 asking for the file to be deleted.
class PackageArchive {
public:
    PackageArchive& add(const std::string& name, std::uint32_t hash, const std::string& contents);
    // An entry of `size` zero bytes, never held whole: its contents go into the gzip bytes as
    // one small compressed member repeated, so a few hundred kilobytes unpack to any size.
    PackageArchive& addZeros(const std::string& name, std::uint32_t hash, std::uint64_t size);
    // The tar bytes of an archive without zero-filled entries.
    std::string tar() const;
    // The gzip bytes of the tar, as written to a file.
    std::string gzip() const;
    static std::string gzipOf(const std::string& bytes);
    void write(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string name;
        std::uint32_t hash;
        std::string contents;
        std::uint64_t zeros;
    };
    std::vector<Entry> entries_;
};

}  // namespace update_test
