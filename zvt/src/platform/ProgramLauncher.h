#pragma once

#include <string>
#include <vector>

namespace zvt::platform {

// Starting other programs without waiting for them: a new copy of the client, the unpacker.
class ProgramLauncher {
public:
    // The full path of the running program.
    static std::string ownPath();
    // False when the program could not be started.
    static bool startDetached(const std::string& program, const std::vector<std::string>& arguments);
    static bool runningAsRoot();
};

}  // namespace zvt::platform
