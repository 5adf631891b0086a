#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabrina {

// The two captions of a layout table's limits line: "Strings.TEXT_MINTEXTBUTTON.TEXT" and
// "Strings.TEXT_MAXTEXTBUTTON.TEXT"; a caption missing from the table's configuration is
// "Min $" or "Max $".
struct LimitCaptions {
    std::string minimum = "Min $";
    std::string maximum = "Max $";

    static LimitCaptions load(std::string_view prefix);
    // Each caption followed by its limit in whole dollars (cents dropped), two blanks apart.
    std::string line(std::int32_t minimum, std::int32_t maximum) const;
};

// The limits line with the captions of the table's configuration.
std::string limitCaption(std::string_view prefix, std::int32_t minimum, std::int32_t maximum);

}  // namespace tabrina
