/*
 * Turns a configuration word into alignment bits: it walks a fixed table and takes the first entry
 * whose name the value begins with, or gives nullopt.
 */
#include "base/TextAlignment.h"

#include <algorithm>
#include <array>

namespace zvt {

namespace {

struct NamedAlignment {
    std::string_view name;
    std::uint32_t bits;
};

// The order matters because the first match wins: with LEFT ahead of its longer forms,
// "LEFTBOTTOM" would come out as LEFT | TOP.
constexpr std::array<NamedAlignment, 12> kNames{{
    {"LEFTTOP", TextAlignment::LEFT | TextAlignment::TOP},
    {"LEFTMIDDLE", TextAlignment::LEFT | TextAlignment::MIDDLE},
    {"LEFTBOTTOM", TextAlignment::LEFT | TextAlignment::BOTTOM},
    {"LEFT", TextAlignment::LEFT | TextAlignment::TOP},
    {"CENTERTOP", TextAlignment::CENTER | TextAlignment::TOP},
    {"CENTERMIDDLE", TextAlignment::CENTER | TextAlignment::MIDDLE},
    {"CENTERBOTTOM", TextAlignment::CENTER | TextAlignment::BOTTOM},
    {"CENTER", TextAlignment::CENTER | TextAlignment::TOP},
    {"RIGHTTOP", TextAlignment::RIGHT | TextAlignment::TOP},
    {"RIGHTMIDDLE", TextAlignment::RIGHT | TextAlignment::MIDDLE},
    {"RIGHTBOTTOM", TextAlignment::RIGHT | TextAlignment::BOTTOM},
    {"RIGHT", TextAlignment::RIGHT | TextAlignment::TOP},
}};

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Only value is folded to upper case, so name has to be upper case already. "leftmost" matches
// LEFT, while "LEF" is too short for any entry.
bool beginsWithIgnoringCase(std::string_view value, std::string_view name)
{
    return value.size() >= name.size() &&
           std::ranges::equal(value.substr(0, name.size()), name, [](char v, char n) { return upperAscii(v) == n; });
}

}  // namespace

std::optional<TextAlignment> TextAlignment::fromName(std::string_view value)
{
    for (const NamedAlignment& named : kNames) {
        if (beginsWithIgnoringCase(value, named.name)) {
            return TextAlignment(named.bits);
        }
    }
    return std::nullopt;
}

}  // namespace zvt
