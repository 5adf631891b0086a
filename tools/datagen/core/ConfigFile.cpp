/*
 * Gathers key lines in memory and joins them into one text on request, in the order added. Nothing
 * is checked or escaped here, so callers must pass single-line keys and values.
 */
#include "core/ConfigFile.h"

namespace datagen {

ConfigFile::ConfigFile(std::string fileName, std::string loadedBy, std::string topLevel)
    : fileName_(std::move(fileName)), loadedBy_(std::move(loadedBy)), topLevel_(std::move(topLevel))
{
}

void ConfigFile::add(std::string key, std::string value)
{
    lines_.emplace_back(std::move(key), std::move(value));
}

std::string ConfigFile::text() const
{
    std::string text = "# " + fileName_ + ": made by datagen; edits are lost on the next build.\n";
    for (const auto& [key, value] : lines_) {
        text += key;
        text += '=';
        text += value;
        text += '\n';
    }
    return text;
}

}  // namespace datagen
