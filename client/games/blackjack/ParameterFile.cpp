/*
 * Keeps integer settings in a text file that is read anew on each call, with nothing cached in
 * between. Reading and writing both pick the first line that contains the name. A file that can't
 * be opened yields no lines, so read returns the fallback and write appends.
 */
#include "ParameterFile.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace blackjack {

namespace {

std::vector<std::string> linesOf(const std::filesystem::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::optional<std::int32_t> valueOf(const std::string& line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    std::int32_t value = 0;
    const char* first = line.data() + equals + 1;
    const char* last = line.data() + line.size();
    // Parsing stops at the first character that is no digit and skips no leading blanks: "X=12 "
    // gives 12, "X= 12" gives nothing.
    if (std::from_chars(first, last, value).ec != std::errc())
        return std::nullopt;
    return value;
}

std::string lineFor(std::string_view name, std::int32_t value) { return std::string(name) + "=" + std::to_string(value); }

}  // namespace

ParameterFile::ParameterFile(std::filesystem::path path) : path_(std::move(path)) {}

std::int32_t ParameterFile::read(std::string_view name, std::int32_t fallback) const
{
    for (const std::string& line : linesOf(path_)) {
        if (line.find(name) != std::string::npos)
            return valueOf(line).value_or(fallback);
    }
    return fallback;
}

void ParameterFile::write(std::string_view name, std::int32_t value) const
{
    std::vector<std::string> lines = linesOf(path_);
    bool found = false;
    for (std::string& line : lines) {
        if (!found && line.find(name) != std::string::npos) {
            line = lineFor(name, value);
            found = true;
        }
    }
    if (!found) {
        std::ofstream(path_, std::ios::app) << lineFor(name, value) << '\n';
        return;
    }
    // Truncating is possible only because the lines were all read into memory beforehand.
    std::ofstream out(path_, std::ios::trunc);
    for (const std::string& line : lines)
        out << line << '\n';
}

}  // namespace blackjack
