#include "CommandLine.h"

#include <charconv>

namespace kelvary {

namespace {

int parsePort(const std::string& text)
{
    // An optional sign, then digits only, nothing after them.
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (begin == end || error != std::errc() || stop != end)
        throw NumberFormatException("For input string: \"" + text + "\"");
    // Any negative port asks for a free one, as 0 does.
    return value < 0 ? 0 : value;
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    if (!arguments.empty() && arguments[0] == "-") {
        line.standardIO = true;
        return line;
    }
    if (!arguments.empty())
        line.port = parsePort(arguments[0]);
    if (arguments.size() > 1)
        line.portFile = arguments[1];
    return line;
}

}  // namespace kelvary
