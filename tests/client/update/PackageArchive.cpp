/*
 * Builds tar archives in memory and gzips them, as input for the update tests. Callers chain the
 * adding calls, which only collect entries; the bytes are laid out when tar(), gzip() or write()
 * is called, in the order of adding, as header, contents and padding to a full block. Both layouts
 * share the same header code, and all compression goes through gzipOf.
 */
#include "PackageArchive.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace update_test {

namespace {

constexpr std::size_t kBlock = 512;
// Big enough that a member of about a kilobyte stands for a whole mebibyte of zeros.
constexpr std::size_t kZeroMember = 1024 * 1024;

std::size_t padding(std::uint64_t size)
{
    // For 1300 bytes, 1300 % 512 = 276 and the padding is 236. The outer modulo turns the 512 that
    // a full block would give into 0.
    return static_cast<std::size_t>((kBlock - size % kBlock) % kBlock);
}

// Writes width - 1 octal digits with leading zeros and leaves the last byte of the field as the
// NUL it was filled with. A size of 1300 in a field of 12 becomes "00000002424". The value must
// fit the digits.
void octal(std::string& header, std::size_t at, std::size_t width, std::uint64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*llo", static_cast<int>(width - 1), static_cast<unsigned long long>(value));
    std::memcpy(header.data() + at, text, width - 1);
}

std::string header(const std::string& name, std::uint32_t hash, std::size_t size)
{
    std::string block(kBlock, '\0');
    // A name is cut at 99 bytes so that the 100-byte field still ends in a NUL.
    std::memcpy(block.data(), name.data(), std::min<std::size_t>(name.size(), 99));
    octal(block, 100, 8, 0644);
    octal(block, 124, 12, size);
    octal(block, 136, 12, hash);
    block[156] = '0';
    std::memcpy(block.data() + 257, "ustar", 5);
    // Tar defines the checksum over a header whose checksum field holds eight blanks, so this
    // comes after the other fields are set and before the sum is taken.
    std::memset(block.data() + 148, ' ', 8);
    const unsigned sum = std::accumulate(block.begin(), block.end(), 0U,
                                         [](unsigned total, char c) { return total + static_cast<unsigned char>(c); });
    char text[8];
    std::snprintf(text, sizeof text, "%06o", sum);
    // Seven bytes are six digits and a NUL; the eighth keeps its blank.
    std::memcpy(block.data() + 148, text, 7);
    return block;
}

}  // namespace

PackageArchive& PackageArchive::add(const std::string& name, std::uint32_t hash, const std::string& contents)
{
    entries_.push_back({name, hash, contents, 0});
    return *this;
}

PackageArchive& PackageArchive::addZeros(const std::string& name, std::uint32_t hash, std::uint64_t size)
{
    entries_.push_back({name, hash, "", size});
    return *this;
}

std::string PackageArchive::tar() const
{
    std::string bytes;
    for (const Entry& entry : entries_) {
        if (entry.zeros != 0) {
            throw std::logic_error("a zero-filled entry has no tar bytes of its own");
        }
        bytes += header(entry.name, entry.hash, entry.contents.size());
        bytes += entry.contents;
        bytes.append(padding(entry.contents.size()), '\0');
    }
    // Two zero blocks mark the end of a tar archive.
    bytes.append(2 * kBlock, '\0');
    return bytes;
}

std::string PackageArchive::gzip() const
{
    // Concatenated gzip members read as one stream; a zero-filled entry is many copies of one.
    std::string members;
    std::string pending;
    for (const Entry& entry : entries_) {
        const std::uint64_t size = entry.zeros != 0 ? entry.zeros : entry.contents.size();
        pending += header(entry.name, entry.hash, size);
        pending += entry.contents;
        if (entry.zeros != 0) {
            // What has gathered so far, ending with this entry's header, is closed as one member
            // so that the zero members follow it directly. The padding after them opens the next
            // pending piece.
            members += gzipOf(pending);
            pending.clear();
            const std::string zeroMember = gzipOf(std::string(kZeroMember, '\0'));
            // For 2.5 MiB this adds the ready member twice and then one made for the remaining 512
            // KiB. Subtracting the smaller of the two values lets the count end at exactly 0.
            for (std::uint64_t left = entry.zeros; left > 0; left -= std::min<std::uint64_t>(left, kZeroMember)) {
                members += left >= kZeroMember ? zeroMember : gzipOf(std::string(left, '\0'));
            }
        }
        pending.append(padding(size), '\0');
    }
    pending.append(2 * kBlock, '\0');
    return members + gzipOf(pending);
}

std::string PackageArchive::gzipOf(const std::string& input)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With deflateBound's size one call with Z_FINISH has room for the whole output, so any other
    // result than Z_STREAM_END is an error.
    std::string output(deflateBound(&stream, input.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw std::runtime_error("deflate did not finish");
    }
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

void PackageArchive::write(const std::filesystem::path& path) const
{
    std::ofstream(path, std::ios::binary) << gzip();
}

}  // namespace update_test
