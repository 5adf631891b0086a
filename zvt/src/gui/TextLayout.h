#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zvt {

class Font;

// One line of a laid-out text: where it starts in the text and how many characters it has.
struct LineSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// The two line-breaking rules of the toolkit, shared by measuring and drawing so that a text
// is measured with the lines it is drawn with. A line feed and "|" always break.
class TextLayout {
public:
    // Button wrapping: lines break after a blank, so a line keeps its trailing blank; a line
    // ends at the last blank that still fits strictly inside the width. A word wider than the
    // width is broken after its last character that fits (at least one character a line).
    // An empty text has no line.
    static std::vector<LineSpan> buttonLines(const Font& font, std::u16string_view text, std::int32_t width);

    // Label wrapping: lines break at a blank, which belongs to no line, and may be as wide as
    // the width; a word wider than the width is broken at the character that overflows. Two
    // breaks in a row give an empty line; an empty text, or a text ending in a break, ends with
    // an empty line.
    static std::vector<LineSpan> labelLines(const Font& font, std::u16string_view text, std::int32_t width);

    // The widest of the pieces between line feeds and bars, without wrapping.
    static std::int32_t widestLine(const Font& font, std::u16string_view text);

    static bool isForcedBreak(char16_t character) { return character == u'\n' || character == u'|'; }
    static bool isBlank(char16_t character)
    {
        return character == u' ' || character == u'\t' || character == u'\n' || character == u'\v' || character == u'\f' ||
               character == u'\r';
    }
};

}  // namespace zvt
