#include "PackageArchive.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace update_test {

namespace {

constexpr std::size_t kBlock = 512;

void octal(std::string& header, std::size_t at, std::size_t width, std::uint64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*llo", static_cast<int>(width - 1), static_cast<unsigned long long>(value));
    std::memcpy(header.data() + at, text, width - 1);
}

std::string header(const std::string& name, std::uint32_t hash, std::size_t size)
{
    std::string block(kBlock, '\0');
    std::memcpy(block.data(), name.data(), std::min<std::size_t>(name.size(), 99));
    octal(block, 100, 8, 0644);
    octal(block, 124, 12, size);
    octal(block, 136, 12, hash);
    block[156] = '0';
    std::memcpy(block.data() + 257, "ustar", 5);
    std::memset(block.data() + 148, ' ', 8);
    const unsigned sum = std::accumulate(block.begin(), block.end(), 0U,
                                         [](unsigned total, char c) { return total + static_cast<unsigned char>(c); });
    char text[8];
    std::snprintf(text, sizeof text, "%06o", sum);
    std::memcpy(block.data() + 148, text, 7);
    return block;
}

}  // namespace

PackageArchive& PackageArchive::add(const std::string& name, std::uint32_t hash, const std::string& contents)
{
    entries_.push_back({name, hash, contents});
    return *this;
}

std::string PackageArchive::tar() const
{
    std::string bytes;
    for (const Entry& entry : entries_) {
        bytes += header(entry.name, entry.hash, entry.contents.size());
        bytes += entry.contents;
        bytes.append((kBlock - entry.contents.size() % kBlock) % kBlock, '\0');
    }
    bytes.append(2 * kBlock, '\0');
    return bytes;
}

std::string PackageArchive::gzip() const
{
    return gzipOf(tar());
}

std::string PackageArchive::gzipOf(const std::string& input)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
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
