/*
 * Walks the list from front to back as a shrinking view, so only the names that are kept get
 * copied.
 */
#include "login/LoginLinks.h"

namespace tabrina {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::vector<std::string> LoginLinks::parse(std::string_view list)
{
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // After the last comma the count is npos, which takes the whole rest; " a, ,b" yields "a"
        // and "b".
        const std::string_view name = trimmed(list.substr(0, comma));
        if (!name.empty())
            names.emplace_back(name.substr(0, kMaxNameLength));
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace tabrina
