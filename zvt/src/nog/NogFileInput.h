#pragma once

#include "nog/NogInput.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace zvt {

// A NOG file on disk, read through the C library. It owns and closes the file.
class NogFileInput : public NogInput {
public:
    // Takes over an open file, left where the caller stopped reading (after the magic, normally).
    explicit NogFileInput(std::FILE* file);
    // Opens a file for reading at offset 0; none when it cannot be opened.
    static std::unique_ptr<NogFileInput> open(const std::filesystem::path& path);

    std::size_t read(std::span<std::uint8_t> buffer) override;
    bool seek(std::uint64_t offset) override;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace zvt
