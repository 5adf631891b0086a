/*
 * Writes files below one root and remembers each by its upper-cased name, so that later keys can
 * be checked against them. A write passes the name tests, then the rules for its kind, then
 * reaches the disk, and is recorded last; a refused or failed write therefore leaves no entry. The
 * map holds positions in the entry list, which only grows, so they stay valid. A file must be
 * written before require() is asked about it.
 */
#include "core/FileStore.h"

#include "core/DataFileRules.h"
#include "core/DataSetError.h"
#include "base/LineHash.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace datagen {

namespace {

void check(std::string_view name, std::span<const std::uint8_t> bytes, FileKind kind)
{
    switch (kind) {
    case FileKind::Image:
        DataFileRules::checkImage(name, bytes);
        break;
    case FileKind::Sound:
        DataFileRules::checkSound(name, bytes);
        break;
    case FileKind::Font:
        DataFileRules::checkFont(name, bytes);
        break;
    // Configuration layers and documents have no content rules here and pass as they are.
    case FileKind::Configuration:
    case FileKind::Document:
        break;
    }
}

}  // namespace

FileStore::FileStore(std::filesystem::path root) : root_(std::move(root)) {}

std::string FileStore::folded(std::string_view name)
{
    std::string result(name);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

void FileStore::write(std::string_view name, std::span<const std::uint8_t> bytes, FileKind kind)
{
    // Names must stay relative to the root and use '/' only. Two dots are refused anywhere, so
    // "a..b" fails as well as "../a".
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find("..") != std::string_view::npos) {
        throw DataSetError("bad data file name: " + std::string(name));
    }
    if (byFoldedName_.contains(folded(name))) {
        throw DataSetError("data file written twice: " + std::string(name));
    }
    check(name, bytes, kind);
    const std::filesystem::path path = root_ / std::filesystem::path(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now; the stream is tested
    // afterwards for that reason.
    out.close();
    if (!out) {
        throw DataSetError("cannot write " + path.string());
    }
    // A hash of 0 is stored as 1, which keeps the promise that an entry's hash is never 0.
    const std::uint32_t hash = std::max<std::uint32_t>(zvt::LineHash::of(bytes), 1);
    // The size before push_back is the index the new entry is about to get.
    byFoldedName_.emplace(folded(name), entries_.size());
    entries_.push_back({std::string(name), kind, hash});
}

void FileStore::write(std::string_view name, std::string_view text, FileKind kind)
{
    write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), kind);
}

void FileStore::require(std::string_view name, FileKind kind) const
{
    const auto found = byFoldedName_.find(folded(name));
    if (found == byFoldedName_.end()) {
        throw DataSetError("a key names a file that the data set does not have: " + std::string(name));
    }
    if (entries_[found->second].kind != kind) {
        throw DataSetError("a key names a file of the wrong kind: " + std::string(name));
    }
    // The path uses the spelling recorded at writing, since the caller's letter case may differ
    // and the disk may tell cases apart.
    if (!std::filesystem::is_regular_file(root_ / std::filesystem::path(entries_[found->second].name))) {
        throw DataSetError("a data file has gone from the disk: " + std::string(name));
    }
}

std::string FileStore::writePicture(std::string_view directory, std::string_view name, std::span<const std::uint8_t> png)
{
    // The directory must bring its own final '/': "art/" and "ball" give "art/ball.png", but "art"
    // gives "artball.png".
    std::string file = std::string(directory) + std::string(name) + ".png";
    write(file, png, FileKind::Image);
    return file;
}

}  // namespace datagen
