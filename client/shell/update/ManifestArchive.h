#pragma once

#include <filesystem>

namespace tabrina {

// "manifest.txz": "manifest.txt" gzip-compressed, followed by the same eight stamp characters, so
// that a glance at its end tells whether it still matches.
class ManifestArchive {
public:
    static constexpr const char* kFileName = "manifest.txz";

    // Remakes the archive in `directory` when its stamp differs from the manifest's; false when
    // the manifest cannot be read or the archive cannot be written.
    static bool bringUpToDate(const std::filesystem::path& directory);
};

}  // namespace tabrina
