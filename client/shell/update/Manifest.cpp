/*
 * Converts the inventory between its text form and a map from file name to hash. parse() reads up
 * to the end line and leaves the stamp unread; stamp() computes it from the entries, and
 * readStamp() takes the written one from the file's end without parsing the rest. Names look up
 * and sort without regard to case but are written as they were first entered.
 */
#include "update/Manifest.h"

#include "base/LineHash.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace tabrina {

namespace {

constexpr std::string_view kPackagePrefix = "conf.";
constexpr std::string_view kPackageSuffix = ".generic.nolang.txt";
constexpr std::string_view kEndLine = ".";
constexpr std::string_view kLineEnd = "\r\n";

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Pads with zeros to eight upper-case digits, 26 becoming "0000001A"; the stamp is hashed over
// this form too.
std::string hex8(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%8.8X", value);
    return text;
}

std::optional<std::uint32_t> parseHex8(std::string_view text)
{
    // from_chars alone would accept a valid start such as "12" of "12 x", so length and digits are
    // checked first. Eight hex digits fill 32 bits exactly and cannot overflow.
    if (text.size() != Manifest::kStampDigits
        || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

std::string_view withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    return line;
}

std::string readAll(const std::filesystem::path& path, bool& opened)
{
    std::ifstream stream(path, std::ios::binary);
    opened = stream.is_open();
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<Manifest> Manifest::load(const std::filesystem::path& path)
{
    bool opened = false;
    const std::string text = readAll(path, opened);
    if (!opened) {
        return std::nullopt;
    }
    return parse(text);
}

Manifest Manifest::parse(std::string_view text)
{
    Manifest manifest;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = withoutLineEnd(text.substr(at, end - at));
        at = end + 1;
        // A line that merely starts with a dot ends the list, so the stamp behind it is not taken
        // for a file line.
        if (line.starts_with(kEndLine)) {
            break;
        }
        const std::optional<std::uint32_t> hash = parseHex8(line.substr(0, std::min(line.size(), kStampDigits)));
        // Ten characters are the least: eight digits, the blank and one character of name.
        // "0000001A a.txt" enters "a.txt" with 26; a repeated name takes the later hash.
        if (!hash || line.size() < kStampDigits + 2 || line[kStampDigits] != ' ') {
            continue;
        }
        manifest.set(std::string(line.substr(kStampDigits + 1)), *hash);
    }
    return manifest;
}

std::optional<std::uint32_t> Manifest::readStamp(const std::filesystem::path& path)
{
    bool opened = false;
    const std::string text = readAll(path, opened);
    // A file that could not be opened reads as empty and leaves here as well.
    if (text.size() < kStampDigits) {
        return std::nullopt;
    }
    return parseHex8(std::string_view(text).substr(text.size() - kStampDigits));
}

std::string Manifest::packageKey(std::string_view name)
{
    return lowered(name);
}

std::optional<std::uint32_t> Manifest::hashOf(const std::string& name) const
{
    const auto found = files_.find(name);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

std::set<std::string> Manifest::installedPackages() const
{
    std::set<std::string> packages;
    for (const auto& [name, hash] : files_) {
        const std::string lower = lowered(name);
        // The strict comparison demands at least one character between prefix and suffix.
        // "Conf.Skat.generic.nolang.txt" has 28 characters, 5 and 19 of them fixed, which leaves
        // "skat".
        if (hash != 0 && lower.size() > kPackagePrefix.size() + kPackageSuffix.size()
            && lower.starts_with(kPackagePrefix) && lower.ends_with(kPackageSuffix)) {
            packages.insert(lower.substr(kPackagePrefix.size(), lower.size() - kPackagePrefix.size() - kPackageSuffix.size()));
        }
    }
    return packages;
}

std::uint32_t Manifest::stamp() const
{
    std::uint32_t sum = 0;
    for (const auto& [name, hash] : files_) {
        // The sum wraps at 32 bits and does not depend on the order of entries; lower case keeps a
        // name's spelling from changing it.
        sum += zvt::LineHash::of(hex8(hash) + " " + lowered(name));
    }
    return sum;
}

std::string Manifest::text() const
{
    std::string result;
    for (const auto& [name, hash] : files_) {
        result += hex8(hash);
        result += ' ';
        result += name;
        result += kLineEnd;
    }
    result += kEndLine;
    result += kLineEnd;
    // No line end may follow the stamp, because readStamp() takes the very last eight characters.
    result += hex8(stamp());
    return result;
}

}  // namespace tabrina
