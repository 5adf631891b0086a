#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zvt {

// The one place where data file names meet the file system. Data written for another platform
// names files with backslashes and in any mix of case ("ZVT\Login.png" for zvt/login.png), so a
// name is read with backslashes as separators and each component that does not exist as
// written is matched against its directory ignoring ASCII case.
class DataFile {
public:
    enum class Mode { Read, Write };

    // Opens `name` in binary mode. Writing replaces the file; its directories must exist.
    // The stream is closed when the DataFile is destroyed.
    static DataFile open(std::string_view name, Mode mode);

    // The name on this system: for reading every component must exist; for writing only the
    // directories must, and the last component keeps its spelling unless a file matches it.
    static std::optional<std::string> resolve(std::string_view name, Mode mode);

    bool isOpen() const { return stream_ != nullptr; }
    std::FILE* stream() const { return stream_.get(); }

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    explicit DataFile(std::FILE* stream) : stream_(stream) {}

    std::unique_ptr<std::FILE, Closer> stream_;
};

}  // namespace zvt
