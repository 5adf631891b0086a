/*
 * Lets tests use relative file names without disturbing each other's files. The constructor notes
 * the current directory, then makes and enters a new one, and the destructor goes back and deletes
 * it. The working directory belongs to the whole process, so objects must be nested rather than
 * overlap.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zvt_test {

// A fresh directory that is the working directory while the object lives; removed afterwards.
class WorkingDirectory {
public:
    WorkingDirectory() : previous_(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zvt-test-XXXXXX").string();
        // mkdtemp() replaces the six X characters in place, so pattern holds the real path
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    // A copy would delete the directory while the original still uses it.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;
    ~WorkingDirectory()
    {
        // A destructor must not throw, so errors are dropped. The directory is left before it is
        // removed.
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    // Writes `text` byte for byte to `name` below the directory, creating subdirectories.
    void write(const std::filesystem::path& name, std::string_view text) const
    {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::string read(const std::filesystem::path& name) const
    {
        // A missing file reads as an empty string, just like an empty one.
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace zvt_test
