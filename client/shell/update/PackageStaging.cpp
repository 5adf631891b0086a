/*
 * Collects a package's changes in two lists, staged_ for files written under temporary names and
 * removed_ for targets to delete, and applies them in commit(). write() and remove() keep a target
 * from standing in both lists, so the last call for it decides. An entry leaves staged_ once its
 * file has been moved; what remains there is deleted by the destructor.
 */
#include "update/PackageStaging.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace tabrina {

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

PackageStaging::~PackageStaging()
{
    discardStaged();
}

bool PackageStaging::isStagingName(const std::filesystem::path& target)
{
    return lowered(target.filename().string()).ends_with(PackageStaging::kStagingSuffix);
}

void PackageStaging::discardStaged()
{
    for (const Staged& file : staged_) {
        // The error code overload keeps a failed deletion from throwing, as this also runs in the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove(file.temporary, ignored);
    }
    staged_.clear();
}

bool PackageStaging::write(const std::filesystem::path& target, std::span<const std::uint8_t> contents)
{
    if (isStagingName(target)) {
        return false;
    }
    std::filesystem::path temporary = target;
    temporary += kStagingSuffix;
    std::error_code error;
    // The error is not looked at here; without the directory the stream below fails to open and
    // write() returns false.
    std::filesystem::create_directories(target.parent_path(), error);
    // A later entry for the same file wins, as it would have on disk.
    std::erase_if(removed_, [&](const std::filesystem::path& path) { return path == target; });
    // A second write to the same target reuses its entry and truncates the same temporary file.
    // The entry is made before the file, so a half-written one is cleaned up too.
    if (std::none_of(staged_.begin(), staged_.end(), [&](const Staged& file) { return file.target == target; })) {
        staged_.push_back({temporary, target});
    }
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
    // Flushing brings out errors of buffered data, such as a full disk, before the result is
    // given.
    return static_cast<bool>(stream.flush());
}

bool PackageStaging::remove(const std::filesystem::path& target)
{
    if (isStagingName(target)) {
        return false;
    }
    const auto staged = std::find_if(staged_.begin(), staged_.end(), [&](const Staged& file) { return file.target == target; });
    if (staged != staged_.end()) {
        std::error_code ignored;
        std::filesystem::remove(staged->temporary, ignored);
        staged_.erase(staged);
    }
    removed_.push_back(target);
    return true;
}

bool PackageStaging::takeOverModes() const
{
    for (const Staged& file : staged_) {
        std::error_code error;
        const std::filesystem::file_status replaced = std::filesystem::status(file.target, error);
        // No regular file to replace means no mode to take over.
        if (error || !std::filesystem::is_regular_file(replaced)) {
            continue;
        }
        std::filesystem::permissions(file.temporary, replaced.permissions(), error);
        if (error) {
            return false;
        }
    }
    return true;
}

bool PackageStaging::commit(std::mutex& filesLock)
{
    const std::lock_guard guard(filesLock);
    // Every mode first, so that a failure here leaves the installation untouched.
    if (!takeOverModes()) {
        return false;
    }
    while (!staged_.empty()) {
        std::error_code error;
        std::filesystem::rename(staged_.front().temporary, staged_.front().target, error);
        if (error) {
            return false;
        }
        // Dropped one by one: if the third of five moves fails, two are in place and three are
        // still staged for the destructor.
        staged_.erase(staged_.begin());
    }
    // Deletions come after the last move, so a failed move deletes no installed file. A deletion
    // that fails does not fail the commit.
    for (const std::filesystem::path& path : removed_) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    removed_.clear();
    return true;
}

}  // namespace tabrina
