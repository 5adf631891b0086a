/*
 * Splits a text into lines for buttons and labels and measures its widest unwrapped piece. Both
 * wrapping methods walk the text once, keep the start of the current line and the last usable
 * break, and emit spans that index into the caller's text instead of copying it. Each width is
 * measured afresh from the line start to the position under test.
 */
#include "gui/TextLayout.h"

#include "gui/Font.h"

#include <algorithm>
#include <optional>

namespace zvt {

namespace {

std::int32_t widthOf(const Font& font, std::u16string_view text, std::size_t first, std::size_t last)
{
    return font.width(text.substr(first, last - first));
}

// The longest start of text[lineStart, through] that fits the width, at least one character.
std::size_t fittingPrefix(const Font& font, std::u16string_view text, std::size_t lineStart, std::size_t through,
                          std::int32_t width)
{
    std::size_t end = lineStart + 1;
    while (end <= through && widthOf(font, text, lineStart, end + 1) < width) {
        ++end;
    }
    return end;
}

}  // namespace

// Candidates for a line end are blanks, bars and the last character; other characters are passed
// over unmeasured. With one unit per character, "ab cd" at width 4 fits up to the blank (3 < 4)
// but not up to "d" (5), giving {0, 3} and then {3, 2}.
std::vector<LineSpan> TextLayout::buttonLines(const Font& font, std::u16string_view text, std::int32_t width)
{
    std::vector<LineSpan> lines;
    std::size_t lineStart = 0;
    std::optional<std::size_t> lastFitting;
    std::size_t candidate = 0;
    while (candidate < text.size()) {
        const char16_t character = text[candidate];
        if (!isBlank(character) && character != u'|' && candidate + 1 != text.size()) {
            ++candidate;
            continue;
        }
        const bool forced = isForcedBreak(character);
        if (forced) {
            lines.push_back({lineStart, candidate - lineStart});
            lineStart = candidate + 1;
            lastFitting.reset();
            ++candidate;
        } else if (widthOf(font, text, lineStart, candidate + 1) < width) {
            lastFitting = candidate;
            ++candidate;
        } else {
            // The candidate overflows: end the line at the last candidate that fitted (or,
            // for a word wider than the width, inside the word) and try the same candidate
            // again on the next line.
            const std::size_t end = lastFitting ? *lastFitting + 1 : fittingPrefix(font, text, lineStart, candidate, width);
            lines.push_back({lineStart, end - lineStart});
            lineStart = end;
            lastFitting.reset();
            // A single character too wide for the line is still consumed, which puts lineStart one
            // past the candidate; the candidate must not stay behind it.
            candidate = std::max(candidate, lineStart);
        }
    }
    // After a closing forced break lineStart equals the size, so no empty line is added here,
    // unlike in labelLines.
    if (lineStart < text.size()) {
        lines.push_back({lineStart, text.size() - lineStart});
    }
    return lines;
}

std::vector<LineSpan> TextLayout::labelLines(const Font& font, std::u16string_view text, std::int32_t width)
{
    std::vector<LineSpan> lines;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    // The extra step at text.size() emits the last line, even an empty one.
    for (std::size_t position = 0; position <= text.size(); ++position) {
        const bool atEnd = position == text.size();
        const char16_t character = atEnd ? u'\0' : text[position];
        std::size_t lineEnd = 0;
        std::size_t nextStart = 0;
        if (!atEnd && (isBlank(character) || character == u'|')) {
            lastBreak = position;
            lineEnd = position;
            // The blank is skipped whether it overflows or is a forced break, so it shows up in
            // neither line.
            nextStart = position + 1;
        } else if (lastBreak == lineStart || atEnd) {
            lineEnd = position;
            nextStart = position;
        } else {
            lineEnd = lastBreak;
            nextStart = lastBreak + 1;
        }
        const std::size_t measuredEnd = atEnd ? position : position + 1;
        if (widthOf(font, text, lineStart, measuredEnd) <= width && !isForcedBreak(character) && !atEnd) {
            continue;
        }
        lines.push_back({lineStart, lineEnd - lineStart});
        lineStart = nextStart;
        // Equality with lineStart means that the new line has no break yet, which selects the cut
        // inside a word.
        lastBreak = lineStart;
    }
    return lines;
}

std::int32_t TextLayout::widestLine(const Font& font, std::u16string_view text)
{
    std::int32_t widest = 0;
    std::size_t start = 0;
    for (std::size_t position = 0; position <= text.size(); ++position) {
        if (position == text.size() || isForcedBreak(text[position])) {
            widest = std::max(widest, widthOf(font, text, start, position));
            start = position + 1;
        }
    }
    return widest;
}

}  // namespace zvt
