#pragma once

#include "art/Colour.h"
#include "core/FileKind.h"
#include "core/PrintfFormat.h"
#include "art/TextLook.h"

#include <string>
#include <string_view>
#include <vector>

namespace datagen {

class ConfigFile;
class FileStore;
class KeyRegistry;

// Writes typed keys of one configuration and checks each as it goes: the key's form, that no
// key is written twice, that a named file exists and suits its use, that a text holds no
// printf conversion unless it is a format with exactly the conversions of its caller.
// Settings go to the `values` file, texts a player reads to the `texts` file (the language layer).
class KeyWriter {
public:
    KeyWriter(ConfigFile& values, ConfigFile& texts, KeyRegistry& registry, const FileStore& files);

    void value(std::string_view key, std::string_view value);
    void integer(std::string_view key, long value);
    void number(std::string_view key, double value);
    void flag(std::string_view key, bool value);
    void colour(std::string_view key, Colour value);
    void alignment(std::string_view key, Alignment value);
    // Three numbers "x,y,z" (fixed triples and sizes).
    void triple(std::string_view key, double x, double y, double z);
    // A pair "x,y".
    void pair(std::string_view key, int x, int y);

    // A text for the player. Under a key ending in ".TEXT" a line feed is written as '|'.
    void text(std::string_view key, std::string_view utf8);
    // A text the client hands to printf with arguments of these kinds.
    void format(std::string_view key, std::string_view utf8, const std::vector<PrintfFormat::Kind>& arguments);
    // A file of the data set; `name` relative to the working directory.
    void file(std::string_view key, std::string_view name, FileKind kind);
    // An empty file name: the client's loaders take it as "no picture" without a report.
    void noFile(std::string_view key);

private:
    void add(ConfigFile& file, std::string_view key, std::string value, std::string readBack);
    void checkKey(const ConfigFile& file, std::string_view key) const;

    ConfigFile& values_;
    ConfigFile& texts_;
    KeyRegistry& registry_;
    const FileStore& files_;
};

}  // namespace datagen
