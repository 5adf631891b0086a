/*
 * Collects a package's file changes and applies them in one go. write() and remove() only note
 * changes and fill ".new" files, and commit() carries them out. A target is on at most one of the
 * two lists, since each call takes it off the other, so the last entry for a file decides.
 */
#include "PackageStaging.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace tabrina {

namespace {

constexpr const char* kStagedSuffix = ".new";

}  // namespace

PackageStaging::~PackageStaging()
{
    // After a full commit() the list is empty and nothing is deleted here.
    discardStaged();
}

void PackageStaging::discardStaged()
{
    for (const Staged& file : staged_) {
        std::error_code ignored;
        std::filesystem::remove(file.temporary, ignored);
    }
    staged_.clear();
}

bool PackageStaging::write(const std::filesystem::path& target, std::span<const std::uint8_t> contents)
{
    std::filesystem::path temporary = target;
    temporary += kStagedSuffix;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // A later entry for the same file wins, as it would have on disk.
    std::erase_if(removed_, [&](const std::filesystem::path& path) { return path == target; });
    // A second write to the same target reuses its entry, as both go to the same ".new" file,
    // which is truncated. The entry is made before writing, so a half-written file is cleaned up
    // too.
    if (std::none_of(staged_.begin(), staged_.end(), [&](const Staged& file) { return file.target == target; })) {
        staged_.push_back({temporary, target});
    }
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
    return static_cast<bool>(stream.flush());
}

void PackageStaging::remove(const std::filesystem::path& target)
{
    const auto staged = std::find_if(staged_.begin(), staged_.end(), [&](const Staged& file) { return file.target == target; });
    // The file written earlier for this target must not be moved into place by commit().
    if (staged != staged_.end()) {
        std::error_code ignored;
        std::filesystem::remove(staged->temporary, ignored);
        staged_.erase(staged);
    }
    removed_.push_back(target);
}

bool PackageStaging::commit(std::mutex& filesLock)
{
    const std::lock_guard guard(filesLock);
    while (!staged_.empty()) {
        std::error_code error;
        std::filesystem::rename(staged_.front().temporary, staged_.front().target, error);
        if (error) {
            return false;
        }
        // Entries go as they are moved, so after a failure only unmoved files are left for the
        // destructor to delete.
        staged_.erase(staged_.begin());
    }
    for (const std::filesystem::path& path : removed_) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    removed_.clear();
    return true;
}

}  // namespace tabrina
