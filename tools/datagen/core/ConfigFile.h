#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datagen {

// One file of key lines, written in the order the keys were added.
class ConfigFile {
public:
    // `loadedBy` is the configuration whose load reads the file (the shared files are read by
    // every load; they name the configuration the client loads first). `topLevel` is the first
    // key component every key of the file must have, so that unloading a configuration takes
    // exactly its own keys.
    ConfigFile(std::string fileName, std::string loadedBy, std::string topLevel);

    void add(std::string key, std::string value);

    const std::string& fileName() const { return fileName_; }
    const std::string& loadedBy() const { return loadedBy_; }
    const std::string& topLevel() const { return topLevel_; }
    // The file's text: a comment line, then one "key=value" line per key.
    std::string text() const;

private:
    std::string fileName_;
    std::string loadedBy_;
    std::string topLevel_;
    std::vector<std::pair<std::string, std::string>> lines_;
};

}  // namespace datagen
