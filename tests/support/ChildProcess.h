#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A program started with pipes on its standard input and output; standard error goes to a file
// so that a test can read the log afterwards. The child is killed if the object goes first.
class ChildProcess {
public:
    struct Options {
        std::vector<std::pair<std::string, std::string>> environment;  // added to the test's own
        std::string stderrPath;                                         // empty: /dev/null
    };

    ChildProcess(const std::string& program, const std::vector<std::string>& arguments, const Options& options);
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
        : ChildProcess(program, arguments, Options{}) {}
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int stdinFd() const { return stdin_; }
    int stdoutFd() const { return stdout_; }

    // Writes all bytes to the child's standard input; false if the child has gone.
    bool write(const std::vector<unsigned char>& bytes);
    // Reads exactly `size` bytes from the child's output, waiting at most `timeout` in all;
    // returns what it got (shorter on time-out or end of output).
    std::vector<unsigned char> read(std::size_t size, std::chrono::milliseconds timeout);
    // True when nothing arrives on the child's output within `timeout`.
    bool silentFor(std::chrono::milliseconds timeout);
    void closeStdin();

    // The exit code once the child ends within `timeout`; nothing if it is still running.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    std::optional<int> exitCode_;
};

// Path of a program in the build's runtime directory.
std::string runtimePath(const std::string& program);

}  // namespace testing_support
