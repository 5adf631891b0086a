#pragma once

#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace tabrina {

// The files of one package on their way in. Contents are written beside their targets under a
// staging name and only moved into place together once the whole package has been read and
// checked; whatever is still staged when the object goes is deleted, so a failed or cancelled
// package leaves the installed files as they were.
//
// Staging names end in a suffix that no target may have, so a package's own names (say "a.txt"
// beside "a.txt.new") never meet a staged file.
class PackageStaging {
public:
    static constexpr const char* kStagingSuffix = ".update-staging";

    PackageStaging() = default;
    ~PackageStaging();

    PackageStaging(const PackageStaging&) = delete;
    PackageStaging& operator=(const PackageStaging&) = delete;

    // Whether `target` has the staging suffix (in any case) and so may not be written or deleted.
    static bool isStagingName(const std::filesystem::path& target);

    // `target` must already be checked to lie inside the program directory. False for a
    // staging name or when the file cannot be written.
    bool write(const std::filesystem::path& target, std::span<const std::uint8_t> contents);
    // False for a staging name.
    bool remove(const std::filesystem::path& target);

    // Moves every staged file into place and deletes the removed ones, under `filesLock`. A file
    // that replaces another takes over its mode (a program stays runnable); a new one keeps the
    // mode it was written with, which never lets it run. False when a file could not be moved;
    // the files moved before it stay.
    bool commit(std::mutex& filesLock);

private:
    struct Staged {
        std::filesystem::path temporary;
        std::filesystem::path target;
    };

    void discardStaged();
    bool takeOverModes() const;

    std::vector<Staged> staged_;
    std::vector<std::filesystem::path> removed_;
};

}  // namespace tabrina
