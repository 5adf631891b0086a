#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabrina {

// The limits line of a layout table: "Strings.TEXT_MINTEXTBUTTON.TEXT" followed by the
// minimum and "Strings.TEXT_MAXTEXTBUTTON.TEXT" followed by the maximum, both in whole dollars
// (cents dropped), two blanks apart. A caption missing from the table's configuration is
// "Min $" or "Max $".
std::string limitCaption(std::string_view prefix, std::int32_t minimum, std::int32_t maximum);

}  // namespace tabrina
