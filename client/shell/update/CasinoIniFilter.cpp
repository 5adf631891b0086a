/*
 * Builds the settings text to install from two inputs. Each downloaded line is first blanked where
 * it names the search path and then commented out if touchesConnection() finds it; the same test
 * then picks the lines of the current text to append. Both passes rest on normalizedKey(), which
 * reduces the spellings of a key to one form, so a line is dropped and kept by the same rule.
 */
#include "update/CasinoIniFilter.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tabrina {

namespace {

constexpr std::string_view kSearchPath = "casino.searchpath";
constexpr std::string_view kProtectedTree = "MAIN.MMS";
constexpr std::string_view kIndexZero = "(0)";
constexpr std::string_view kDelete = "!!!delete!!!";
constexpr std::string_view kCarriedOver = "# the connection of this installation:";
constexpr std::string_view kSettingsSuffix = ".casino";

std::string upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// Splits at '\n' and leaves a '\r' on its line, so CR LF survives the round trip. A final '\n'
// adds no empty line.
std::vector<std::string> lines(std::string_view text)
{
    std::vector<std::string> result;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        result.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return result;
}

// The key as the configuration store reads it: upper case, "(0)" being the same as no index.
std::string normalizedKey(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    const std::size_t equals = line.find('=');
    if (start == std::string_view::npos || line[start] == '#' || equals == std::string_view::npos || equals < start) {
        return {};
    }
    std::string key = upper(line.substr(start, equals - start));
    // Searches from the start again after each erase, since joining the two sides can form a new
    // "(0)". "main(0).mms(0).host" gives "MAIN.MMS.HOST".
    for (std::size_t found = key.find(kIndexZero); found != std::string::npos; found = key.find(kIndexZero)) {
        key.erase(found, kIndexZero.size());
    }
    return key;
}

bool touchesConnection(std::string_view line)
{
    const std::string key = normalizedKey(line);
    if (key.empty()) {
        return false;
    }
    // The character after the prefix must be a dot: "MAIN.MMS.HOST" is inside, "MAIN.MMSX" is not.
    const bool inside = key.starts_with(kProtectedTree)
                        && (key.size() == kProtectedTree.size() || key[kProtectedTree.size()] == '.');
    // Here the key is the prefix: "MAIN" lies above the tree, "MAI" does not. Such a line counts
    // only when it deletes, which would take the connection with it.
    const bool above = std::string_view(kProtectedTree).starts_with(key)
                       && (key.size() == kProtectedTree.size() || kProtectedTree[key.size()] == '.');
    const bool deletes = line.find(kDelete) != std::string_view::npos;
    return inside || (above && deletes);
}

void blankSearchPath(std::string& line)
{
    // Blanking to the end of the line covers every later occurrence on it too.
    const std::size_t found = line.find(kSearchPath);
    if (found != std::string::npos) {
        const std::size_t end = std::min(line.find('\r', found), line.size());
        std::fill(line.begin() + static_cast<std::ptrdiff_t>(found), line.begin() + static_cast<std::ptrdiff_t>(end), '#');
    }
}

}  // namespace

std::string CasinoIniFilter::filter(std::string_view downloaded, std::string_view current)
{
    std::string result;
    for (std::string line : lines(downloaded)) {
        blankSearchPath(line);
        if (touchesConnection(line)) {
            line.insert(0, "#");
        }
        result += line;
        result += '\n';
    }
    std::string carried;
    // Lines starting with '#' give no key, so neither lines commented out by an earlier run nor
    // the heading below are carried over again.
    for (const std::string& line : lines(current)) {
        if (touchesConnection(line)) {
            carried += line;
            carried += '\n';
        }
    }
    if (!carried.empty()) {
        result += kCarriedOver;
        result += '\n';
        result += carried;
    }
    return result;
}

bool CasinoIniFilter::isSettingsEntry(std::string_view fileName)
{
    return isSettingsFile(fileName) || upper(fileName).ends_with(upper(kSettingsSuffix));
}

bool CasinoIniFilter::isSettingsFile(std::string_view fileName)
{
    return upper(fileName) == upper(kFileName);
}

}  // namespace tabrina
