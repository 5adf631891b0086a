/*
 * Keeps the update settings as a raw byte record and reads or writes single fields at fixed
 * offsets. `load` gives either a whole record from disk or the defaults, `setBaseStamp` changes it
 * in memory, and nothing reaches the disk until `store` is called. Because the record is never
 * split up, the bytes between and after the fields survive a load and a store.
 */
#include "update/SetupFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace tabrina {

namespace {

constexpr std::size_t kServerAt = 4;
constexpr std::size_t kServerSize = 512;
constexpr std::size_t kIdentificationAt = 516;
constexpr std::size_t kIdentificationSize = 256;
constexpr std::size_t kBaseStampAt = 772;
constexpr std::size_t kInstallerCodeAt = 776;

// Stops at the first zero byte, or after `size` bytes when the text fills the field and has no
// terminator.
std::string textAt(const std::uint8_t* bytes, std::size_t size)
{
    const auto* begin = reinterpret_cast<const char*>(bytes);
    return std::string(begin, std::find(begin, begin + size, '\0'));
}

}  // namespace

SetupFile::SetupFile()
{
    // The array starts zeroed, so the byte after the copied text already ends it.
    std::memcpy(record_.data() + kServerAt, kDefaultServer, std::strlen(kDefaultServer));
}

SetupFile SetupFile::load(const std::filesystem::path& path)
{
    SetupFile setup;
    std::ifstream stream(path, std::ios::binary);
    // Read into a record of its own, so that a short file cannot leave the defaults half
    // overwritten.
    std::array<std::uint8_t, kSize> record{};
    if (stream.read(reinterpret_cast<char*>(record.data()), kSize)) {
        setup.record_ = record;
    }
    return setup;
}

bool SetupFile::store(const std::filesystem::path& path) const
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        // The flush brings a write error out while the old file is still untouched. The stream is
        // closed at the end of this block, before the rename.
        if (!stream.write(reinterpret_cast<const char*>(record_.data()), kSize) || !stream.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

std::string SetupFile::server() const
{
    return textAt(record_.data() + kServerAt, kServerSize);
}

std::string SetupFile::identification() const
{
    return textAt(record_.data() + kIdentificationAt, kIdentificationSize);
}

std::uint32_t SetupFile::baseStamp() const
{
    std::uint32_t stamp = 0;
    std::memcpy(&stamp, record_.data() + kBaseStampAt, sizeof stamp);
    return stamp;
}

void SetupFile::setBaseStamp(std::uint32_t stamp)
{
    std::memcpy(record_.data() + kBaseStampAt, &stamp, sizeof stamp);
}

std::uint32_t SetupFile::installerCode() const
{
    // Put together lowest byte first, whatever the machine's order: 78 56 34 12 gives 0x12345678.
    const std::uint8_t* at = record_.data() + kInstallerCodeAt;
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8
           | static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace tabrina
