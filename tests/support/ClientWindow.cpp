/*
 * Runs xdotool through the shell to locate a process's window and to click in it. find reads the
 * printed window ids and geometry, and the corner it returns is what click adds to its own
 * coordinates.
 */
#include "ClientWindow.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace testing_support {

namespace {

// Lines longer than the buffer arrive in pieces and are joined again; a command that cannot be run
// gives an empty string.
std::string output(const std::string& command)
{
    std::string text;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
            text += buffer.data();
        ::pclose(pipe);
    }
    return text;
}

}  // namespace

std::optional<std::pair<int, int>> ClientWindow::find(pid_t pid)
{
    std::istringstream windows(output("xdotool search --pid " + std::to_string(pid) + " 2>/dev/null"));
    std::string last;
    // When the process has several windows, the last id listed wins.
    for (std::string window; windows >> window;)
        last = window;
    if (last.empty())
        return std::nullopt;
    // Another program's window on the same display must not catch the clicks.
    output("xdotool windowraise " + last);
    std::istringstream geometry(output("xdotool getwindowgeometry --shell " + last));
    std::optional<int> x;
    std::optional<int> y;
    // The --shell form prints one NAME=value per line, so "X=120" gives 120. Both coordinates must
    // be present for a result.
    for (std::string line; std::getline(geometry, line);) {
        if (line.rfind("X=", 0) == 0)
            x = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            y = std::stoi(line.substr(2));
    }
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

bool ClientWindow::click(std::pair<int, int> corner, int x, int y, int button)
{
    const std::string command = "xdotool mousemove --sync " + std::to_string(corner.first + x) + " " +
                                std::to_string(corner.second + y) + " click " + std::to_string(button);
    return std::system(command.c_str()) == 0;
}

}  // namespace testing_support
