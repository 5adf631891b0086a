#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tabrina {

// "setup.dat": one 792-byte record with the update server, the identification sent to it, the
// stamp of the last complete base update and the installer code. Unknown bytes are kept.
class SetupFile {
public:
    static constexpr const char* kFileName = "setup.dat";
    static constexpr std::size_t kSize = 792;
    static constexpr const char* kDefaultServer = "0.0.0.0:1";

    // The defaults when the file is missing or short.
    static SetupFile load(const std::filesystem::path& path);
    // Written whole through a temporary file; false when it could not be replaced.
    bool store(const std::filesystem::path& path) const;

    std::string server() const;
    std::string identification() const;
    std::uint32_t baseStamp() const;
    void setBaseStamp(std::uint32_t stamp);
    std::uint32_t installerCode() const;

private:
    SetupFile();

    std::array<std::uint8_t, kSize> record_{};
};

}  // namespace tabrina
