#pragma once

#include <array>
#include <cstdint>

namespace zvt {

// Writes a text crash report when the process meets a fatal signal: the signal, the faulting
// address and a backtrace, in the working directory under the name "z" + seven letters a-h
// + ".dmp". The process then dies of the signal as it would have without the report.
class CrashReport {
public:
    // "z", seven letters, ".dmp" and the terminating zero.
    static constexpr std::size_t kFileNameSize = 13;

    // Installed before anything else in the client, for its whole run.
    static void install();

    // Letter k (k = 1 ... 7) is 'a' plus bits 3k ... 3k+2 of the millisecond tick count.
    static std::array<char, kFileNameSize> fileNameFor(std::uint64_t tickMilliseconds);
};

}  // namespace zvt
