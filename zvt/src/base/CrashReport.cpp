/*
 * Installs one handler for a fixed table of fatal signals and, when one arrives, writes a
 * plain-text report using only raw descriptor writes and stack buffers. install() does the work
 * that needs allocation in advance, so it has to run before a crash can be reported. The handler
 * then names a file from the monotonic clock, writes the report and raises the signal again. The
 * signal table drives both the registration and the names printed, so a new row extends both.
 */
#include "base/CrashReport.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace zvt {

namespace {

// Everything from here to install() runs inside the signal handler: no allocation, no stdio,
// only calls that are safe there.

constexpr int kMaxFrames = 64;
constexpr int kLetterCount = 7;
constexpr int kBitsPerLetter = 3;
constexpr std::uint64_t kLetterMask = 7;
constexpr mode_t kReportMode = 0644;
constexpr std::uint64_t kMillisecondsPerSecond = 1000;
constexpr std::uint64_t kNanosecondsPerMillisecond = 1000000;
constexpr unsigned kDecimal = 10;
constexpr unsigned kHexadecimal = 16;

struct FatalSignal {
    int number;
    const char* name;
};

constexpr std::array<FatalSignal, 5> kFatalSignals{{
    {SIGSEGV, "SIGSEGV"},
    {SIGBUS, "SIGBUS"},
    {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},
    {SIGABRT, "SIGABRT"},
}};

const char* signalName(int number)
{
    for (const FatalSignal& fatal : kFatalSignals) {
        if (fatal.number == number) {
            return fatal.name;
        }
    }
    return "unknown";
}

std::uint64_t tickMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * kMillisecondsPerSecond +
           static_cast<std::uint64_t>(now.tv_nsec) / kNanosecondsPerMillisecond;
}

// The result is deliberately dropped: a failed or short write loses some text, but the handler
// carries on to the next part.
void writeText(int file, const char* text)
{
    const ssize_t ignored = write(file, text, std::strlen(text));
    static_cast<void>(ignored);
}

// Fills the buffer from the end backwards, since the lowest digit comes out first. The last byte
// stays zero as the terminator; 64 bits need at most 20 decimal digits, so 24 bytes suffice. The
// do loop makes 0 print as "0".
void writeNumber(int file, std::uint64_t value, unsigned base)
{
    std::array<char, 24> digits{};
    std::size_t at = digits.size() - 1;
    do {
        digits[--at] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    writeText(file, digits.data() + at);
}

void writeSigned(int file, int value)
{
    if (value < 0) {
        writeText(file, "-");
    }
    // Negating after widening to unsigned gives the magnitude even for the smallest int, where
    // -value would overflow: -6 becomes 2^64 - 6, and 0 minus that is 6.
    writeNumber(file, value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value), kDecimal);
}

void writeReport(int file, int number, const siginfo_t* info)
{
    writeText(file, "Tabrina crash report\nsignal ");
    writeSigned(file, number);
    writeText(file, " (");
    writeText(file, signalName(number));
    writeText(file, ") code ");
    writeSigned(file, info->si_code);
    writeText(file, "\naddress 0x");
    writeNumber(file, reinterpret_cast<std::uintptr_t>(info->si_addr), kHexadecimal);
    writeText(file, "\nbacktrace:\n");
    std::array<void*, kMaxFrames> frames{};
    const int depth = backtrace(frames.data(), kMaxFrames);
    // Writes straight to the descriptor, whereas backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames.data(), depth, file);
}

void onFatalSignal(int number, siginfo_t* info, void*)
{
    const std::array<char, CrashReport::kFileNameSize> name = CrashReport::fileNameFor(tickMilliseconds());
    // Without a file the report is skipped, but the signal is still raised. An existing file of
    // the same name is overwritten.
    const int file = open(name.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReportMode);
    if (file >= 0) {
        writeReport(file, number, info);
        close(file);
    }
    // The handler was reset to the default on entry; the signal is delivered once this returns.
    raise(number);
}

}  // namespace

std::array<char, CrashReport::kFileNameSize> CrashReport::fileNameFor(std::uint64_t tickMilliseconds)
{
    std::array<char, kFileNameSize> name{'z'};
    for (int letter = 1; letter <= kLetterCount; ++letter) {
        // The lowest three bits are dropped, so names change every 8 ms and repeat after 2^24 ms,
        // about 4.7 hours. Tick 1000 gives 5, 7, 1 and then zeros: "zfhbaaaa.dmp".
        const std::uint64_t bits = tickMilliseconds >> (kBitsPerLetter * letter) & kLetterMask;
        name[static_cast<std::size_t>(letter)] = static_cast<char>('a' + bits);
    }
    // Five bytes, so the terminating zero is copied too.
    std::memcpy(name.data() + 1 + kLetterCount, ".dmp", 5);
    return name;
}

void CrashReport::install()
{
    // The first backtrace loads the unwinder, which allocates; do it now rather than in the handler.
    std::array<void*, 1> warmUp{};
    backtrace(warmUp.data(), static_cast<int>(warmUp.size()));

    // A stack overflow leaves no stack to run the handler on.
    static std::vector<char> alternateStack(static_cast<std::size_t>(SIGSTKSZ) * 4);
    stack_t stack{};
    // The buffer is static because the system keeps using it after install() returns.
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    // SA_RESETHAND makes the raise in the handler end the process instead of entering it again;
    // SA_ONSTACK selects the alternate stack set above.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : kFatalSignals) {
        sigaction(fatal.number, &action, nullptr);
    }
}

}  // namespace zvt
