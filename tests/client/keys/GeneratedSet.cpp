#include "GeneratedSet.h"

#include "UpperCase.h"

#include "core/KeyRegistry.h"

#include <algorithm>
#include <filesystem>

namespace keystest {

GeneratedSet::GeneratedSet() : dataSet_(directory_.path())
{
    dataSet_.generate();
    for (const datagen::KeyRegistry::Key& key : dataSet_.keys().keys()) {
        canonicalKeys_.push_back(datagen::KeyRegistry::canonical(key.key));
    }
    std::ranges::sort(canonicalKeys_);
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(directory_.path())) {
        if (entry.is_regular_file()) {
            files_.push_back(upperCase(std::filesystem::relative(entry.path(), directory_.path()).generic_string()));
        }
    }
    std::ranges::sort(files_);
}

bool GeneratedSet::configures(std::string_view object) const
{
    // Canonical names carry an index on every component but the last ("A(0).B(3).C"), so the
    // canonical name of "A.B(3)." begins exactly the keys below A.B(3), whatever their case.
    const std::string below = datagen::KeyRegistry::canonical(std::string(object) + ".");
    const auto first = std::ranges::lower_bound(canonicalKeys_, below);
    return first != canonicalKeys_.end() && first->starts_with(below);
}

bool GeneratedSet::holds(std::string_view file) const
{
    return std::ranges::binary_search(files_, upperCase(file));
}

}  // namespace keystest
