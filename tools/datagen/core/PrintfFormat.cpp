/*
 * Scans a printf format from left to right and yields the kind of argument each conversion takes,
 * or nothing at the first conversion it does not accept. Each pass of the loop reads one ordinary
 * character or one whole conversion: flags, width, precision, then the letter. The comparison in
 * matches() is on the whole list, so number and order both count.
 */
#include "core/PrintfFormat.h"

#include <cctype>
#include <cstddef>

namespace datagen {

namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::size_t kMaxDigits = 3;

// Skips up to kMaxDigits digits; false when there are more.
bool skipDigits(std::string_view format, std::size_t& at)
{
    std::size_t digits = 0;
    while (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])) != 0) {
        ++at;
        ++digits;
    }
    return digits <= kMaxDigits;
}

std::optional<PrintfFormat::Kind> kindOf(char conversion)
{
    switch (conversion) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c':
        return PrintfFormat::Kind::Integer;
    case 's':
        return PrintfFormat::Kind::Text;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        return PrintfFormat::Kind::Real;
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<PrintfFormat::Kind>> PrintfFormat::conversions(std::string_view format)
{
    std::vector<Kind> kinds;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            continue;
        }
        ++at;
        // Only a second '%' directly after the first is a literal; "%5%" goes on to kindOf and is
        // refused.
        if (at < format.size() && format[at] == '%') {
            continue;
        }
        // Leading zeros go here as flags and do not count as width digits: in "%0008d" three zeros
        // are skipped and the width is 8.
        while (at < format.size() && kFlags.find(format[at]) != std::string_view::npos) {
            ++at;
        }
        if (!skipDigits(format, at)) {
            return std::nullopt;
        }
        if (at < format.size() && format[at] == '.') {
            ++at;
            if (!skipDigits(format, at)) {
                return std::nullopt;
            }
        }
        if (at >= format.size()) {
            return std::nullopt;
        }
        const std::optional<Kind> kind = kindOf(format[at]);
        if (!kind) {
            return std::nullopt;
        }
        kinds.push_back(*kind);
    }
    return kinds;
}

bool PrintfFormat::matches(std::string_view format, const std::vector<Kind>& expected)
{
    const std::optional<std::vector<Kind>> found = conversions(format);
    return found && *found == expected;
}

}  // namespace datagen
