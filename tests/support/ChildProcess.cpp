/*
 * Starts a program with posix_spawn, its input and output joined to two pipes, and drives it from
 * the parent's ends. The constructor leaves the write end in stdin_ and the read end in stdout_,
 * and the other methods work on those descriptors and the process id. waitForExit stores the exit
 * code when it reaps the child, and the destructor looks at that to decide whether there is still
 * a process to kill.
 */
#include "ChildProcess.h"

#include "FrameReading.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

std::string runtimePath(const std::string& program) { return std::string(CASINO_RUNTIME_DIR) + "/" + program; }

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const Options& options)
{
    int in[2];
    int out[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. If the child inherited the
    // write end of its own input, it would not see end of file after closeStdin.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates made here do not carry the close-on-exec flag, so descriptors 0 and 1 survive
    // into the new program.
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const std::string errPath = options.stderrPath.empty() ? "/dev/null" : options.stderrPath;
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> envStrings;
    for (char** entry = environ; *entry; ++entry)
        envStrings.emplace_back(*entry);
    for (const auto& [name, value] : options.environment)
        envStrings.push_back(name + "=" + value);
    // Pointers are taken once envStrings is complete, because growing the vector could move the
    // strings they point into. The same holds for argv below.
    std::vector<char*> env;
    for (std::string& entry : envStrings)
        env.push_back(entry.data());
    env.push_back(nullptr);

    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // posix_spawn returns the error number itself, so the message further down is built from rc
    // and not from errno.
    const int rc = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    if (rc != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
}

ChildProcess::~ChildProcess()
{
    if (stdin_ >= 0)
        ::close(stdin_);
    // A stored exit code means the child is already reaped and its id may belong to another
    // process, so it must not be signalled.
    if (!exitCode_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (stdout_ >= 0)
        ::close(stdout_);
}

bool ChildProcess::write(const std::vector<unsigned char>& bytes)
{
    std::size_t done = 0;
    // A pipe may accept part of the data, so the loop continues from the first unwritten byte.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(stdin_, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::vector<unsigned char> ChildProcess::read(std::size_t size, std::chrono::milliseconds timeout)
{
    return readWithin(stdout_, size, timeout);
}

bool ChildProcess::silentFor(std::chrono::milliseconds timeout)
{
    pollfd waiting{stdout_, POLLIN, 0};
    // End of output also wakes poll, so a child that has closed its output does not count as
    // silent.
    return ::poll(&waiting, 1, static_cast<int>(timeout.count())) == 0;
}

void ChildProcess::closeStdin()
{
    if (stdin_ >= 0)
        ::close(stdin_);
    // With -1 stored, a second call or the destructor does not close a descriptor number that may
    // have been reused.
    stdin_ = -1;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!exitCode_) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // Death by a signal is reported as 128 plus its number, as shells do: SIGKILL (9)
            // gives 137.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (Clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return exitCode_;
}

}  // namespace testing_support
