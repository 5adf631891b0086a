/*
 * Extracts a display name from a TrueType file without loading the font. The reader finds the name
 * table's directory entry by its tag, follows the offset there to the table and walks the records
 * until one matches platform, language and name id. That record's UTF-16 text is then converted to
 * UTF-8 and cut to the maximum length. A failed read or seek on the way ends the search with no
 * result.
 */
#include "gui/TrueTypeNames.h"

#include "base/DataFile.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace zvt {

namespace {

constexpr std::uint16_t kMicrosoftPlatform = 3;
constexpr std::uint16_t kEnglishUnitedStates = 1033;
constexpr std::uint16_t kFullNameId = 4;
// Platform, encoding, language, name id, length and offset, two bytes each and in this order.
constexpr std::size_t kRecordFields = 6;

// Big-endian fields of the file, read in sequence.
class FileReader {
public:
    explicit FileReader(std::FILE* file) : file_(file) {}

    std::optional<std::uint16_t> readShort()
    {
        std::array<unsigned char, 2> bytes{};
        if (std::fread(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
            return std::nullopt;
        }
        return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
    }

    // The high half comes first in the file, so the two reads must keep their order: 0x0001 then
    // 0x0002 gives 0x00010002.
    std::optional<std::uint32_t> readLong()
    {
        const std::optional<std::uint16_t> high = readShort();
        const std::optional<std::uint16_t> low = readShort();
        if (!high || !low) {
            return std::nullopt;
        }
        return (static_cast<std::uint32_t>(*high) << 16) | *low;
    }

    bool seek(std::uint32_t offset) { return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0; }
    bool skip(long count) { return std::fseek(file_, count, SEEK_CUR) == 0; }

    // Scans for the "name" tag byte by byte; after an "n" that does not begin the tag, the scan
    // goes on behind the three bytes compared, as the original reader did.
    bool findNameTag()
    {
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
            if (c != 'n') {
                continue;
            }
            std::array<char, 3> rest{};
            if (std::fread(rest.data(), 1, rest.size(), file_) != rest.size()) {
                return false;
            }
            if (rest[0] == 'a' && rest[1] == 'm' && rest[2] == 'e') {
                return true;
            }
        }
        return false;
    }

    // A short read gives nothing rather than a partial string; a count of 0 succeeds with an empty
    // one.
    std::optional<std::string> readBytes(std::size_t count)
    {
        std::string bytes(count, '\0');
        if (std::fread(bytes.data(), 1, count, file_) != count) {
            return std::nullopt;
        }
        return bytes;
    }

private:
    // Borrowed: the reader does not close it, so the DataFile must stay open as long as the reader
    // is used.
    std::FILE* file_;
};

// Encodes values up to 0xFFFF in one to three bytes; 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The UTF-16 big-endian record as UTF-8, ending at the first zero character and cut to the
// slot's length.
std::string toFaceName(const std::string& record)
{
    std::string name;
    // Stepping by pairs with i + 1 in range leaves out an odd last byte. The casts to unsigned
    // char keep bytes from 0x80 up from being sign-extended into the code.
    for (std::size_t i = 0; i + 1 < record.size(); i += 2) {
        const std::uint32_t code = (static_cast<unsigned char>(record[i]) << 8) | static_cast<unsigned char>(record[i + 1]);
        if (code == 0) {
            break;
        }
        appendUtf8(name, code);
    }
    return name.substr(0, TrueTypeNames::kMaxLength);
}

}  // namespace

std::optional<std::string> TrueTypeNames::readFaceName(const std::string& path)
{
    const DataFile file = DataFile::open(path, DataFile::Mode::Read);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    FileReader reader(file.stream());
    // The four bytes behind the tag are the table's checksum; the table offset follows them.
    if (!reader.findNameTag() || !reader.skip(4)) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> tableOffset = reader.readLong();
    // The short read and dropped here is the table's format field, which stands before the record
    // count.
    if (!tableOffset || !reader.seek(*tableOffset) || !reader.readShort()) {
        return std::nullopt;
    }
    const std::optional<std::uint16_t> count = reader.readShort();
    const std::optional<std::uint16_t> storageOffset = reader.readShort();
    if (!count || !storageOffset) {
        return std::nullopt;
    }
    // Records are read in sequence from the current file position. The seek to the text below
    // disturbs nothing, since a match returns in either case and the first match decides.
    for (std::uint16_t i = 0; i < *count; ++i) {
        std::array<std::uint16_t, kRecordFields> field{};
        for (std::uint16_t& value : field) {
            const std::optional<std::uint16_t> read = reader.readShort();
            if (!read) {
                return std::nullopt;
            }
            value = *read;
        }
        const auto [platform, encoding, language, nameId, length, offset] = field;
        static_cast<void>(encoding);
        if (platform == kMicrosoftPlatform && language == kEnglishUnitedStates && nameId == kFullNameId) {
            // The record's offset counts from the string storage, and that from the table start: a
            // table at 1000, storage at 30 and an offset of 12 lead to byte 1042.
            if (!reader.seek(*tableOffset + *storageOffset + offset)) {
                return std::nullopt;
            }
            const std::optional<std::string> record = reader.readBytes(length);
            return record ? std::optional<std::string>(toFaceName(*record)) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace zvt
