/*
 * Turns the store's entries into the manifest text and writes it back into the same store. Names
 * keep their case in the text but are lowered for sorting and for the stamp, so case alone does
 * not change the stamp.
 */
#include "core/Manifest.h"

#include "core/FileStore.h"
#include "base/LineHash.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace datagen {

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string hex8(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%8.8X", value);
    return text;
}

}  // namespace

void Manifest::store(FileStore& files)
{
    std::vector<FileStore::Entry> entries = files.entries();
    // The update manager keeps its inventory in name order, ignoring case.
    std::sort(entries.begin(), entries.end(), [](const FileStore::Entry& a, const FileStore::Entry& b) {
        return lowered(a.name) < lowered(b.name);
    });
    std::string text;
    std::uint32_t stamp = 0;
    for (const FileStore::Entry& entry : entries) {
        text += hex8(entry.hash) + " " + entry.name + "\r\n";
        // Unsigned addition wraps modulo 2^32, and the sum does not depend on the order of the
        // lines.
        stamp += zvt::LineHash::of(hex8(entry.hash) + " " + lowered(entry.name));
    }
    text += ".\r\n" + hex8(stamp);
    files.write("manifest.txt", text, FileKind::Document);
}

}  // namespace datagen
