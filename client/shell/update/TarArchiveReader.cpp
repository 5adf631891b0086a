/*
 * Unpacks a package archive one entry at a time through zlib. `next` reads and verifies a header
 * block, then reads the contents with their padding, so that the stream stands at the following
 * header. The first all-zero header hands over to `finish`, which settles whether the archive
 * ended whole. Only `Step::Entry` leaves the stream where `next` can go on; after another step the
 * caller has to stop.
 */
#include "update/TarArchiveReader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace tabrina {

namespace {

constexpr std::size_t kBlock = 512;
constexpr std::size_t kNameSize = 99;
constexpr std::size_t kSizeAt = 124;
constexpr std::size_t kHashAt = 136;
constexpr std::size_t kNumberField = 12;
constexpr std::size_t kChecksumAt = 148;
constexpr std::size_t kChecksumField = 8;
constexpr std::size_t kTypeAt = 156;

using Header = std::array<std::uint8_t, kBlock>;

// Accepts leading spaces, at least one octal digit, then a zero byte, a space or the end of the
// field; "00000001750" gives 1000. Twelve digits are 36 bits, so the widest field read here cannot
// overflow.
std::optional<std::uint64_t> octal(const Header& header, std::size_t at, std::size_t width)
{
    std::uint64_t value = 0;
    std::size_t i = at;
    while (i < at + width && header[i] == ' ') {
        ++i;
    }
    bool digits = false;
    for (; i < at + width && header[i] >= '0' && header[i] <= '7'; ++i) {
        value = value * 8 + static_cast<std::uint64_t>(header[i] - '0');
        digits = true;
    }
    const bool terminated = i == at + width || header[i] == '\0' || header[i] == ' ';
    return digits && terminated ? std::optional(value) : std::nullopt;
}

bool checksumMatches(const Header& header)
{
    const std::optional<std::uint64_t> stored = octal(header, kChecksumAt, kChecksumField);
    std::uint64_t sum = std::accumulate(header.begin(), header.end(), std::uint64_t{0});
    // The checksum is defined with its own field counted as spaces, so the eight stored bytes are
    // taken out and 8 * 32 = 256 is added instead.
    sum -= std::accumulate(header.begin() + kChecksumAt, header.begin() + kChecksumAt + kChecksumField, std::uint64_t{0});
    sum += ' ' * kChecksumField;
    return stored && *stored == sum;
}

bool isRegularFile(const Header& header)
{
    // Directories, links and other special entries fail this test, and `next` then reports the
    // archive as corrupt.
    return header[kTypeAt] == '0' || header[kTypeAt] == '\0';
}

}  // namespace

void TarArchiveReader::Closer::operator()(gzFile_s* file) const
{
    gzclose(file);
}

// A failed open leaves `file_` null; `readBlocks` tests for that, so it shows as Corrupt at the
// first `next`.
TarArchiveReader::TarArchiveReader(const std::filesystem::path& path, std::uint64_t largestEntry)
    : file_(gzopen(path.c_str(), "rb")), largestEntry_(largestEntry)
{
}

TarArchiveReader::~TarArchiveReader() = default;

bool TarArchiveReader::readBlocks(std::uint8_t* into, std::size_t size)
{
    // A cut stream gives fewer bytes and an error gives -1, so both fail the comparison. `size`
    // must fit an int, which the default entry limit ensures. A read of 0 bytes succeeds, as an
    // empty file needs.
    return file_ && gzread(file_.get(), into, static_cast<unsigned>(size)) == static_cast<int>(size);
}

TarArchiveReader::Step TarArchiveReader::finish()
{
    // Reading on to the end makes zlib compare the gzip check value and length.
    std::array<std::uint8_t, kBlock> rest{};
    int count = 0;
    while ((count = gzread(file_.get(), rest.data(), kBlock)) > 0) {
    }
    // A stream that was cut short can also end with a count of 0; then only zlib's error state
    // tells.
    int error = Z_OK;
    gzerror(file_.get(), &error);
    return count == 0 && error == Z_OK ? Step::End : Step::Corrupt;
}

TarArchiveReader::Step TarArchiveReader::next(TarEntry& entry)
{
    Header header{};
    // zlib passes a file that is not gzip through as it is; a package never comes that way.
    if (!readBlocks(header.data(), kBlock) || gzdirect(file_.get()) != 0) {
        return Step::Corrupt;
    }
    if (std::all_of(header.begin(), header.end(), [](std::uint8_t byte) { return byte == 0; })) {
        return finish();
    }
    const std::optional<std::uint64_t> size = octal(header, kSizeAt, kNumberField);
    const std::optional<std::uint64_t> hash = octal(header, kHashAt, kNumberField);
    if (!checksumMatches(header) || !isRegularFile(header) || !size || !hash) {
        return Step::Corrupt;
    }
    const auto* nameBegin = reinterpret_cast<const char*>(header.data());
    entry.name.assign(nameBegin, std::find(nameBegin, nameBegin + kNameSize, '\0'));
    entry.hash = static_cast<std::uint32_t>(*hash);
    entry.size = *size;
    entry.contents.clear();
    // Name and size are already filled in for the caller's message, while the contents stay empty
    // and the stream still stands before them.
    if (*size > largestEntry_) {
        return Step::TooLarge;
    }
    // Contents are padded to whole blocks: 1000 bytes occupy (1000 + 511) / 512 = 2 blocks, so
    // 1024 are read and the last 24 cut off again below.
    const std::size_t rounded = static_cast<std::size_t>((*size + kBlock - 1) / kBlock * kBlock);
    entry.contents.resize(rounded);
    if (!readBlocks(entry.contents.data(), rounded)) {
        return Step::Corrupt;
    }
    entry.contents.resize(static_cast<std::size_t>(*size));
    return Step::Entry;
}

std::uint64_t TarArchiveReader::compressedOffset() const
{
    const z_off_t offset = file_ ? gzoffset(file_.get()) : 0;
    return offset < 0 ? 0 : static_cast<std::uint64_t>(offset);
}

}  // namespace tabrina
