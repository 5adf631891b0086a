#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tabrina {

// A downloaded bundle waiting in the program directory is unpacked before the client starts.
class BundleHandoff {
public:
    static constexpr const char* kUnpacker = "unpacker";

    // The first "*.bun" file, failing that the first "*.bng" file (extensions without regard
    // to case); nothing when there is none.
    static std::optional<std::filesystem::path> findBundle(const std::filesystem::path& directory);
    // Starts the unpacker with the bundle's path and the directory; false when the unpacker
    // is missing or does not start, with the line for the log in `note` (the log is not yet
    // open), and the client starts normally.
    static bool handOver(const std::filesystem::path& directory, const std::filesystem::path& bundle,
                         std::string& note);
};

}  // namespace tabrina
