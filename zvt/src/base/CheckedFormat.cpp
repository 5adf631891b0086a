/*
 * Checks printf formats against the kinds of the arguments meant for them, and prints them. The
 * two steps are separate: print does no checking, so a format that comes from data has to pass
 * accepts first, with kinds that match the real arguments.
 */
#include "base/CheckedFormat.h"

#include <cstdarg>
#include <cstdio>

namespace zvt {

namespace {

constexpr std::string_view kFlags = "-+ #0";
// Letters missing from these sets are refused, among them n, which would write to memory. Length
// modifiers such as l are refused too, so integers must be passed as int or unsigned int.
constexpr std::string_view kIntegerConversions = "diuxXoc";
constexpr std::string_view kRealConversions = "fFeEgGaA";
constexpr char kTextConversion = 's';
// Keeps a width or precision from data below 1000 characters per conversion.
constexpr std::size_t kMaxFieldDigits = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The kind a conversion letter takes, or nothing for a letter that is not allowed.
std::optional<CheckedFormat::Kind> kindOfConversion(char conversion)
{
    if (kIntegerConversions.find(conversion) != std::string_view::npos) {
        return CheckedFormat::Kind::Integer;
    }
    if (kRealConversions.find(conversion) != std::string_view::npos) {
        return CheckedFormat::Kind::Real;
    }
    if (conversion == kTextConversion) {
        return CheckedFormat::Kind::Text;
    }
    return std::nullopt;
}

std::size_t skipDigits(std::string_view format, std::size_t at)
{
    while (at < format.size() && isDigit(format[at])) {
        ++at;
    }
    return at;
}

// Skips flags, width and precision after '%'; returns the position of the conversion letter,
// or nothing when a width or precision is too long.
std::optional<std::size_t> skipModifiers(std::string_view format, std::size_t at)
{
    // Neither this loop nor the digit scan takes '*', so a width cannot consume an argument
    // unnoticed. Leading zeros count as flags: in "%0008d" the width is just 8.
    while (at < format.size() && kFlags.find(format[at]) != std::string_view::npos) {
        ++at;
    }
    const std::size_t widthStart = at;
    at = skipDigits(format, at);
    // "%999d" passes and "%1000d" does not.
    if (at - widthStart > kMaxFieldDigits) {
        return std::nullopt;
    }
    if (at < format.size() && format[at] == '.') {
        const std::size_t precisionStart = ++at;
        at = skipDigits(format, at);
        if (at - precisionStart > kMaxFieldDigits) {
            return std::nullopt;
        }
    }
    return at;
}

}  // namespace

bool CheckedFormat::accepts(std::string_view format, std::span<const Kind> arguments)
{
    std::size_t used = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            continue;
        }
        // A literal percent sign uses no argument. Only the direct pair counts: "% %" goes on as a
        // conversion and is refused.
        if (at + 1 < format.size() && format[at + 1] == '%') {
            ++at;
            continue;
        }
        const std::optional<std::size_t> conversion = skipModifiers(format, at + 1);
        // A format that stops before its conversion letter, such as "50%", is refused; this also
        // keeps the index below in range.
        if (!conversion || *conversion == format.size()) {
            return false;
        }
        at = *conversion;
        const std::optional<Kind> kind = kindOfConversion(format[at]);
        // Arguments are matched in order, so "%d %s" needs Integer then Text. The count is tested
        // before arguments[used] is read.
        if (!kind || used == arguments.size() || arguments[used] != *kind) {
            return false;
        }
        ++used;
    }
    // Surplus arguments are accepted, since printf ignores those the format does not use.
    return true;
}

std::string CheckedFormat::print(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real print.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    // A negative length reports a formatting error; like a length of zero, it yields an empty
    // string.
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The extra one is for the terminator, which lands on the string's own; without it the
        // last character would be lost.
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    return text;
}

}  // namespace zvt
