#pragma once

#include <cstdint>
#include <string>

namespace tabrina {

// "$1,234.56": dollars and cents with commas between groups of three digits.
std::string dollarText(std::int64_t cents);

}  // namespace tabrina
