/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Towards UTF-16, each sequence
 * is sized by its lead byte, checked, decoded and appended, and the first bad one ends the loop
 * with what was converted so far. Towards UTF-8, surrogate pairs are joined before encoding.
 */
#include "gui/UnicodeText.h"

#include <cstdint>

namespace zvt {

namespace {

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kHighSurrogateLast = 0xDBFF;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kLowSurrogateLast = 0xDFFF;
constexpr char32_t kLargestCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

// Returns 0 for a byte that cannot begin a sequence: continuation bytes, 0xC0 and 0xC1, which
// could only begin overlong forms, and bytes above 0xF4, which would exceed U+10FFFF.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return 0;
    }
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The well-formedness rules of UTF-8: continuation bytes, no overlong forms, no encoded
// surrogates, nothing above U+10FFFF.
bool isWellFormed(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        const auto next = static_cast<unsigned char>(sequence[i]);
        if (next < 0x80 || next > 0xBF) {
            return false;
        }
    }
    if (sequence.size() < 2) {
        return true;
    }
    const auto second = static_cast<unsigned char>(sequence[1]);
    // Only these leads narrow the second byte: E0 A0 starts at U+0800, F0 90 at U+10000, ED 9F
    // ends at U+D7FF and F4 8F at U+10FFFF.
    switch (lead) {
    case 0xE0:
        return second >= 0xA0;
    case 0xED:
        return second <= 0x9F;
    case 0xF0:
        return second >= 0x90;
    case 0xF4:
        return second <= 0x8F;
    default:
        return true;
    }
}

// Expects a sequence that passed isWellFormed. The shifted mask removes the length bits of the
// lead: for E2 82 AC it is 0x0F, leaving 2, and the two continuation bytes bring the code to
// 0x20AC.
char32_t decode(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t code = sequence.size() == 1 ? lead : lead & (0x7FU >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3FU);
    }
    return code;
}

void appendUtf16(std::u16string& out, char32_t code)
{
    if (code > kLargestCodePoint) {
        out += static_cast<char16_t>(kReplacement);
    } else if (code >= kFirstSupplementary) {
        // The 20-bit offset is split into two halves of ten bits: U+1F600 has the offset 0xF600
        // and becomes D83D DE00.
        const char32_t offset = code - kFirstSupplementary;
        out += static_cast<char16_t>(kHighSurrogateFirst + (offset >> 10));
        out += static_cast<char16_t>(kLowSurrogateFirst + (offset & 0x3FF));
    } else {
        out += static_cast<char16_t>(code);
    }
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < kFirstSupplementary) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::u16string UnicodeText::toUtf16(std::string_view utf8)
{
    std::u16string result;
    // No sequence yields more units than it has bytes, so this capacity is enough.
    result.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(utf8[i]));
        // The remaining length is tested before the check of the bytes because substr would
        // silently shorten a truncated sequence.
        if (length == 0 || length > utf8.size() - i || !isWellFormed(utf8.substr(i, length))) {
            break;
        }
        appendUtf16(result, decode(utf8.substr(i, length)));
        i += length;
    }
    return result;
}

std::string UnicodeText::toUtf8(std::u16string_view utf16)
{
    std::string result;
    result.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (unit >= kHighSurrogateFirst && unit <= kHighSurrogateLast) {
            // A high surrogate as the last unit counts as truncated and is dropped.
            if (i + 1 == utf16.size()) {
                break;
            }
            const char32_t next = utf16[i + 1];
            if (next >= kLowSurrogateFirst && next <= kLowSurrogateLast) {
                appendUtf8(result, kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) + (next - kLowSurrogateFirst));
                // The low half has been used up with the high one; the loop's own step moves past
                // the latter.
                ++i;
                continue;
            }
        }
        // An unpaired surrogate also lands here and takes three bytes, D800 becoming ED A0 80, a
        // form at which toUtf16 stops.
        appendUtf8(result, unit);
    }
    return result;
}

}  // namespace zvt
