#pragma once

#include "core/ConfigFile.h"
#include "core/KeyWriter.h"
#include "core/ToolkitWriter.h"

#include <memory>
#include <string>
#include <string_view>

namespace datagen {

class FileStore;
class KeyRegistry;

// The files of one configuration being written: its settings layer and its language layer
// (one file for both in "casino.ini"), with the writers for their keys.
class Configuration {
public:
    // "Conf.<name>.generic.nolang.txt" and "Conf.<name>.generic.lang.txt"; every key begins
    // with the name.
    static Configuration module(std::string_view name, KeyRegistry& registry, const FileStore& files);
    // The shared layers "Conf.global.nolang.txt" and "Conf.global.lang.txt", read by every load.
    static Configuration global(std::string_view topLevel, KeyRegistry& registry, const FileStore& files);
    // The installation's own file, "casino.ini", read last by every load.
    static Configuration installation(std::string_view topLevel, KeyRegistry& registry, const FileStore& files);

    Configuration(Configuration&&) = default;

    KeyWriter& keys() { return *keys_; }
    const ToolkitWriter& toolkit() const { return *toolkit_; }

    // Writes the layer files.
    void store(FileStore& files) const;

private:
    Configuration(std::unique_ptr<ConfigFile> values, std::unique_ptr<ConfigFile> texts, KeyRegistry& registry,
                  const FileStore& files);

    std::unique_ptr<ConfigFile> values_;
    std::unique_ptr<ConfigFile> texts_;  // none when the texts share the values' file
    std::unique_ptr<KeyWriter> keys_;
    std::unique_ptr<ToolkitWriter> toolkit_;
};

}  // namespace datagen
