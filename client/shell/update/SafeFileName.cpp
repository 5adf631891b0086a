/*
 * Turns a name from a package into a full path below the program directory, or into nothing. The
 * text is checked first, then the path with its links resolved, since a harmless-looking name can
 * still pass through a link. printable() makes control characters visible.
 */
#include "update/SafeFileName.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace tabrina {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < kFirstPrintable || byte == kDelete;
}

}  // namespace

std::optional<std::filesystem::path> SafeFileName::resolve(const std::filesystem::path& programDirectory,
                                                           std::string_view name)
{
    std::string normalized(name);
    // Comes before the checks so that "..\x" is seen as "../x" by the component test.
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    const bool hasDriveLetter = normalized.size() >= 2 && normalized[1] == ':';
    if (normalized.empty() || normalized.front() == '/' || hasDriveLetter
        || std::any_of(normalized.begin(), normalized.end(), isControl)) {
        return std::nullopt;
    }
    const std::filesystem::path relative(normalized);
    for (const std::filesystem::path& component : relative) {
        if (component == ".." || component == ".") {
            return std::nullopt;
        }
    }
    // A name ending in a slash, such as "dir/", names no file.
    if (!relative.has_filename()) {
        return std::nullopt;
    }
    const std::filesystem::path base = std::filesystem::weakly_canonical(programDirectory);
    // weakly_canonical accepts parts that do not exist yet, as with a new file.
    const std::filesystem::path full = std::filesystem::weakly_canonical(base / relative);
    // A symbolic link inside the program directory must not lead the name out of it either.
    const auto [baseEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    // Compares whole components: for base "/opt/c", "/opt/c2/x" differs at "c2" and is refused. A
    // path equal to the base is refused too.
    if (baseEnd != base.end() || fullAt == full.end()) {
        return std::nullopt;
    }
    return full;
}

std::string SafeFileName::printable(std::string_view name)
{
    std::string result;
    for (const char c : name) {
        if (isControl(c)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            result += escaped;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace tabrina
