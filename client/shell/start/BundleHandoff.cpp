/*
 * Looks for a bundle in a directory and passes it to the unpacker as a separate process. Both
 * steps report failure through their results, so the caller can go on with a normal start.
 */
#include "start/BundleHandoff.h"

#include "platform/ProgramLauncher.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tabrina {

namespace {

bool hasExtension(const std::filesystem::path& file, std::string_view extension)
{
    // The lengths must agree too, so ".bund" is no match; the casts keep negative char values out
    // of std::tolower.
    const std::string actual = file.extension().string();
    return std::equal(actual.begin(), actual.end(), extension.begin(), extension.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::optional<std::filesystem::path> BundleHandoff::findBundle(const std::filesystem::path& directory)
{
    for (const std::string_view extension : std::array<std::string_view, 2>{".bun", ".bng"}) {
        // A directory that cannot be opened sets error and gives an empty loop instead of
        // throwing.
        std::error_code error;
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
            if (entry.is_regular_file() && hasExtension(entry.path(), extension))
                found.push_back(entry.path());
        }
        // Directory order is unspecified, so the smallest path makes the choice repeatable.
        if (!found.empty())
            return *std::min_element(found.begin(), found.end());
    }
    return std::nullopt;
}

bool BundleHandoff::handOver(const std::filesystem::path& directory, const std::filesystem::path& bundle,
                             std::string& note)
{
    const std::filesystem::path unpacker = directory / kUnpacker;
    if (!std::filesystem::exists(unpacker)) {
        note = "Bundle " + bundle.string() + " found, but there is no " + unpacker.string() + "; starting normally.";
        return false;
    }
    // Joining with "" adds the closing separator: "/a/b" becomes "/a/b/".
    const std::string target = (directory / "").string();
    if (!zvt::platform::ProgramLauncher::startDetached(unpacker.string(), {bundle.string(), target})) {
        note = unpacker.string() + " did not start; starting normally.";
        return false;
    }
    return true;
}

}  // namespace tabrina
