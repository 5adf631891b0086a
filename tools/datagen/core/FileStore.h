#pragma once

#include "core/FileKind.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// The files of the data set below one directory. Every file passes the client's rules for
// its kind when it is written; keys may name only files written here, of the kind they need.
class FileStore {
public:
    struct Entry {
        std::string name;  // relative, with '/' between components
        FileKind kind;
        std::uint32_t hash;  // LineHash of the bytes, never 0
    };

    explicit FileStore(std::filesystem::path root);

    // Checks and writes `bytes` as `name`, creating directories. A name written before (in any
    // letter case) is refused.
    void write(std::string_view name, std::span<const std::uint8_t> bytes, FileKind kind);
    void write(std::string_view name, std::string_view text, FileKind kind);
    // A picture's PNG bytes as "<directory><name>.png"; the file's name comes back.
    std::string writePicture(std::string_view directory, std::string_view name, std::span<const std::uint8_t> png);

    // Refuses a name that was not written, or not as `kind`.
    void require(std::string_view name, FileKind kind) const;

    // Every file in the order written.
    const std::vector<Entry>& entries() const { return entries_; }
    const std::filesystem::path& root() const { return root_; }

private:
    static std::string folded(std::string_view name);

    std::filesystem::path root_;
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t> byFoldedName_;
};

}  // namespace datagen
