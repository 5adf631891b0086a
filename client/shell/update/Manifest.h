#pragma once

#include "update/CaseInsensitiveLess.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tabrina {

// The inventory of installed files, "manifest.txt": one "%8.8X %s" line per file with CR LF,
// then ".\r\n" and the manifest stamp in eight hex digits. The stamp is the sum of the line hashes
// of every file line with its name in lower case.
class Manifest {
public:
    static constexpr const char* kFileName = "manifest.txt";
    static constexpr std::size_t kStampDigits = 8;

    // Reads the file lines up to the "." line; nothing when the file cannot be read. A line that
    // is not a hash, a blank and a name is skipped.
    static std::optional<Manifest> load(const std::filesystem::path& path);
    static Manifest parse(std::string_view text);

    // The stamp written as the file's last eight characters; nothing when they are not hex.
    static std::optional<std::uint32_t> readStamp(const std::filesystem::path& path);

    void set(const std::string& name, std::uint32_t hash) { files_[name] = hash; }
    std::optional<std::uint32_t> hashOf(const std::string& name) const;

    // Packages marked by a "Conf.<name>.generic.nolang.txt" line with a non-zero hash, as keys.
    std::set<std::string> installedPackages() const;
    // Package names compare without regard to case.
    static std::string packageKey(std::string_view name);

    std::uint32_t stamp() const;
    // The whole file, in name order ignoring case, with its stamp.
    std::string text() const;

private:
    std::map<std::string, std::uint32_t, CaseInsensitiveLess> files_;
};

}  // namespace tabrina
