#pragma once

#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace tabrina {

// The files of one package on their way in. Contents are written beside their targets as ".new"
// files and only moved into place together once the whole package has been read and checked;
// whatever is still staged when the object goes is deleted, so a failed or cancelled package
// leaves the installed files as they were.
class PackageStaging {
public:
    PackageStaging() = default;
    ~PackageStaging();

    PackageStaging(const PackageStaging&) = delete;
    PackageStaging& operator=(const PackageStaging&) = delete;

    // `target` must already be checked to lie inside the program directory.
    bool write(const std::filesystem::path& target, std::span<const std::uint8_t> contents);
    void remove(const std::filesystem::path& target);

    // Moves every staged file into place and deletes the removed ones, under `filesLock`.
    // False when a file could not be moved; the files moved before it stay.
    bool commit(std::mutex& filesLock);

private:
    struct Staged {
        std::filesystem::path temporary;
        std::filesystem::path target;
    };

    void discardStaged();

    std::vector<Staged> staged_;
    std::vector<std::filesystem::path> removed_;
};

}  // namespace tabrina
