#pragma once

#include <array>
#include <string>

namespace datagen {

class FileStore;

// The five font slots of the toolkit (fixed, serif, sans, LED, special), filled with copies of
// free Debian fonts and their licence texts.
struct FontSet {
    static constexpr std::size_t kSlots = 5;
    std::array<std::string, kSlots> files;
    std::array<std::string, kSlots> faceNames;

    static FontSet store(FileStore& files);
};

}  // namespace datagen
