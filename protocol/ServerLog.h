#pragma once

#include <cstdio>
#include <string_view>

namespace mms {

// The process's log stream and error stream. Lines are written whole, under one lock,
// so that the reader thread and the session thread never interleave within a line.
class ServerLog {
public:
    // Where log lines go: standard error in pipe mode, standard output in TCP mode.
    static void setLogStream(std::FILE* stream);

    static void log(std::string_view line);
    static void error(std::string_view line);

    // Flushes both streams; called before the process ends.
    static void flush();
};

// Ends the process at once with `code`, after flushing the logs. Static destructors do not
// run, so threads that are still alive never see torn-down objects.
[[noreturn]] void endProcess(int code);

}  // namespace mms
