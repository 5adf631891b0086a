#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvary {

// A command-line argument that is not a decimal number where one is expected.
class NumberFormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Kelvary's arguments: "-" for standard input and output, or a TCP port and a port file.
struct CommandLine {
    bool standardIO = false;
    int port = 0;
    std::optional<std::string> portFile;

    // Throws NumberFormatException when the port is not a whole decimal number.
    static CommandLine parse(const std::vector<std::string>& arguments);
};

}  // namespace kelvary
