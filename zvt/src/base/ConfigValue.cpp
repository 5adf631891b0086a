/*
 * Turns configuration texts into numbers, booleans, fixed-point values and colours. Number reads
 * stop at the first character that does not fit and ignore the rest, and out-of-range numbers are
 * clamped or zeroed instead of failing. toInt() and toColor() scan digits themselves; the float
 * and fixed readers share parseFloat(), and fixedFrom() does the scaling for the fixed ones. No
 * locale is involved, so the decimal sign is a point.
 */
#include "base/ConfigValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zvt {

namespace {

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";
// 2^31, the magnitude of the smallest 32-bit integer, one more than that of the largest.
constexpr std::uint64_t kLargestMagnitude = std::uint64_t{1} << 31;
constexpr double kFixedScale = kFixedOne;
constexpr char kTripleSeparator = ',';
constexpr Color kAlphaMask = 0xFF000000U;
constexpr Color kByteMask = 0xFFU;
constexpr Color kGreenMask = 0xFF00U;
constexpr int kRedBlueShift = 16;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t skipBlanks(std::string_view text, std::size_t at = 0)
{
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

// `lowerWord` must already be in lower case; only `text` is folded.
bool equalIgnoringCase(std::string_view text, std::string_view lowerWord)
{
    if (text.size() != lowerWord.size()) {
        return false;
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (lowerAscii(text[at]) != lowerWord[at]) {
            return false;
        }
    }
    return true;
}

std::optional<unsigned> hexDigit(char c)
{
    if (isDigit(c)) {
        return static_cast<unsigned>(c - '0');
    }
    const char lower = lowerAscii(c);
    if (lower >= 'a' && lower <= 'f') {
        return static_cast<unsigned>(lower - 'a' + 10);
    }
    return std::nullopt;
}

struct ParsedFloat {
    float value;
    std::size_t end;
};

// A float at `at` after blanks, or nothing when none begins there.
std::optional<ParsedFloat> parseFloat(std::string_view text, std::size_t at)
{
    at = skipBlanks(text, at);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // std::from_chars takes a minus but no plus, so the sign is read above; without this test
    // "+-5" would pass as a number.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        return std::nullopt;
    }
    float value = 0.0F;
    const char* const begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value, std::chars_format::general);
    if (error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    // Too large and too small both give 0; `end` is still past the number, so a triple can go on.
    if (error == std::errc::result_out_of_range) {
        value = 0.0F;
    }
    return ParsedFloat{negative ? -value : value, static_cast<std::size_t>(end - text.data())};
}

Fixed fixedFrom(float value)
{
    const double scaled = static_cast<double>(value) * kFixedScale;
    // std::from_chars also accepts "nan" and "inf". The limits are tested before the cast, because
    // casting a double outside the target range is undefined; in range, the fraction is cut
    // towards zero.
    if (std::isnan(scaled)) {
        return 0;
    }
    if (scaled >= static_cast<double>(std::numeric_limits<Fixed>::max())) {
        return std::numeric_limits<Fixed>::max();
    }
    if (scaled <= static_cast<double>(std::numeric_limits<Fixed>::min())) {
        return std::numeric_limits<Fixed>::min();
    }
    return static_cast<Fixed>(scaled);
}

}  // namespace

std::int32_t ConfigValue::toInt(std::string_view text)
{
    std::size_t at = skipBlanks(text);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::uint64_t magnitude = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        // Clamping at each digit keeps the product far from 64-bit overflow, however long the
        // text: "99999999999" stops at 2^31, which then gives 2147483647, or -2147483648 with a
        // minus.
        magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(text[at] - '0'), kLargestMagnitude);
    }
    if (negative) {
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    return static_cast<std::int32_t>(std::min(magnitude, kLargestMagnitude - 1));
}

bool ConfigValue::toBool(std::string_view text)
{
    if (equalIgnoringCase(text, kTrue)) {
        return true;
    }
    if (equalIgnoringCase(text, kFalse)) {
        return false;
    }
    // The words must be the whole text, so " true" with a leading blank lands here and is false,
    // as is "yes"; "2" is true.
    return toInt(text) != 0;
}

float ConfigValue::toFloat(std::string_view text)
{
    const std::optional<ParsedFloat> parsed = parseFloat(text, 0);
    return parsed ? parsed->value : 0.0F;
}

Fixed ConfigValue::toFixed(std::string_view text) { return fixedFrom(toFloat(text)); }

void ConfigValue::readFixedTriple(std::string_view text, FixedTriple& triple)
{
    Fixed* const components[] = {&triple.x, &triple.y, &triple.z};
    std::size_t at = 0;
    for (std::size_t index = 0; index < std::size(components); ++index) {
        if (index > 0) {
            // `at` is where the last number ended. "1,2" sets x and y and leaves z; a blank before
            // the comma ends the reading too.
            if (at >= text.size() || text[at] != kTripleSeparator) {
                return;
            }
            ++at;
        }
        const std::optional<ParsedFloat> parsed = parseFloat(text, at);
        if (!parsed) {
            return;
        }
        *components[index] = fixedFrom(parsed->value);
        at = parsed->end;
    }
}

std::optional<Color> ConfigValue::toColor(std::string_view text)
{
    std::size_t at = skipBlanks(text);
    // The prefix is skipped only with a hex digit behind it; "0x" alone reads as the digit 0.
    if (at + 2 < text.size() && text[at] == '0' && lowerAscii(text[at + 1]) == 'x' && hexDigit(text[at + 2])) {
        at += 2;
    }
    if (at >= text.size() || !hexDigit(text[at])) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::optional<unsigned> digit; at < text.size() && (digit = hexDigit(text[at])); ++at) {
        // More than eight significant digits give 0xFFFFFFFF.
        value = std::min<std::uint64_t>(value * 16 + *digit, std::numeric_limits<Color>::max());
    }
    // Written as (AA)RRGGBB; kept with red in the lowest byte.
    const auto v = static_cast<Color>(value);
    // A zero or absent alpha means opaque. "FF8000" has no alpha, so it becomes 0xFF0080FF;
    // "80FF8000" becomes 0x800080FF.
    const Color alpha = (v & kAlphaMask) != 0 ? v & kAlphaMask : kOpaqueAlpha;
    return alpha | (v & kByteMask) << kRedBlueShift | (v & kGreenMask) | (v >> kRedBlueShift & kByteMask);
}

}  // namespace zvt
