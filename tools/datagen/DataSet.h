#pragma once

#include "core/FileStore.h"
#include "core/KeyRegistry.h"

#include <cstdint>
#include <filesystem>

namespace datagen {

// The client's whole data set, made into one directory: every configuration layer, picture,
// sound and font the client reads, and the manifest of them all.
class DataSet {
public:
    struct Summary {
        std::size_t files = 0;
        std::uintmax_t bytes = 0;
        std::size_t keys = 0;
    };

    explicit DataSet(std::filesystem::path directory);

    // Makes every file; throws DataSetError at the first fault.
    Summary generate();

    const KeyRegistry& keys() const { return keys_; }
    const FileStore& files() const { return files_; }

private:
    FileStore files_;
    KeyRegistry keys_;
};

}  // namespace datagen
