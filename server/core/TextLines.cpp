/*
 * Collects characters into a line and stores it at a separator; "a||b" gives "a" and "b".
 */
#include "TextLines.h"

namespace kelvary {

std::vector<std::string> TextLines::split(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char character : text) {
        if (character == '|' || character == '\n') {
            if (!line.empty())
                lines.push_back(std::move(line));
            // A moved-from string has unspecified content, so it is cleared before reuse.
            line.clear();
        } else {
            line.push_back(character);
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace kelvary
