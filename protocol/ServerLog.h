#pragma once

#include <cstdio>
#include <string_view>

namespace mms {

// The process's log stream and error stream. Log lines are gathered whole in one buffer shared
// by every thread and written out at the moments the server chooses (flush), when the buffer
// is full, and before an error line, which is written at once.
class ServerLog {
public:
    // Where log lines go: standard error in pipe mode, standard output in TCP mode.
    static void setLogStream(std::FILE* stream);

    static void log(std::string_view line);
    static void error(std::string_view line);

    // Writes out the buffered log lines.
    static void flush();
    // The same from a signal handler: no lock, no allocation.
    static void flushFromSignal() noexcept;
};

// Ends the process at once with `code`, after flushing the logs. Static destructors do not
// run, so threads that are still alive never see torn-down objects.
[[noreturn]] void endProcess(int code);

}  // namespace mms
