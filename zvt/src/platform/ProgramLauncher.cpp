/*
 * Finds the running executable and starts other programs as independent child processes. No
 * process id is kept and no child is waited for.
 */
#include "platform/ProgramLauncher.h"

#include <filesystem>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace zvt::platform {

std::string ProgramLauncher::ownPath()
{
    // With an error code the call does not throw; a link that cannot be read gives an empty
    // string.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

bool ProgramLauncher::startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    // The pointers borrow the strings' own buffers, which outlive the spawn call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group, so that it outlives a terminal's signals meant for this one.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's own process id its group id.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return rc == 0;
}

bool ProgramLauncher::runningAsRoot()
{
    return ::geteuid() == 0;
}

}  // namespace zvt::platform
