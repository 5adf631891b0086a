#include "base/DataFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zvt {

namespace {

namespace fs = std::filesystem;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// The entry of `directory` that equals `component` ignoring case; of several, the smallest
// name, so that the choice does not depend on the directory's order.
std::optional<std::string> findIgnoringCase(const fs::path& directory, std::string_view component)
{
    std::error_code error;
    std::optional<std::string> match;
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (equalIgnoringCase(name, component) && (!match || name < *match)) {
            match = std::move(name);
        }
    }
    return match;
}

}  // namespace

std::optional<std::string> DataFile::resolve(std::string_view name, Mode mode)
{
    std::string slashed(name);
    std::ranges::replace(slashed, '\\', '/');
    if (slashed.empty()) {
        return std::nullopt;
    }

    fs::path resolved = slashed.front() == '/' ? fs::path("/") : fs::path();
    std::size_t start = 0;
    while (start < slashed.size()) {
        const std::size_t end = std::min(slashed.find('/', start), slashed.size());
        const std::string_view component = std::string_view(slashed).substr(start, end - start);
        const bool isLast = end == slashed.size();
        start = end + 1;
        if (component.empty()) {
            continue;
        }
        const fs::path asWritten = resolved / component;
        std::error_code error;
        if (fs::exists(asWritten, error)) {
            resolved = asWritten;
            continue;
        }
        const std::optional<std::string> match = findIgnoringCase(resolved.empty() ? fs::path(".") : resolved, component);
        if (match) {
            resolved /= *match;
        } else if (isLast && mode == Mode::Write) {
            resolved = asWritten;
        } else {
            return std::nullopt;
        }
    }
    if (resolved.empty()) {
        return std::nullopt;
    }
    return resolved.string();
}

DataFile DataFile::open(std::string_view name, Mode mode)
{
    const std::optional<std::string> path = resolve(name, mode);
    if (!path) {
        return DataFile(nullptr);
    }
    return DataFile(std::fopen(path->c_str(), mode == Mode::Read ? "rb" : "wb"));
}

}  // namespace zvt
