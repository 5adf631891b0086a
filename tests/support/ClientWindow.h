#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>

namespace testing_support {

// A client program's window on the test display, found and clicked through xdotool.
class ClientWindow {
public:
    // The top-left corner of the newest window of process `pid`, raised above any other; none
    // while the process has no window yet.
    static std::optional<std::pair<int, int>> find(pid_t pid);
    // A left (1) or right (3) click at (x, y) inside the window whose corner is `corner`; false
    // when xdotool failed.
    static bool click(std::pair<int, int> corner, int x, int y, int button = 1);
};

}  // namespace testing_support
