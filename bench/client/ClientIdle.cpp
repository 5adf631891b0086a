// Starts the client under the X display a few times and reports how long it takes to present
// its first frame, then how much processor time it uses while it idles on its first screen.
#include "ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 5;
// Keeps the work that follows the first frame out of the idle sample.
constexpr auto kSettle = std::chrono::seconds(2);
constexpr auto kIdleSample = std::chrono::seconds(10);
constexpr auto kStartLimit = std::chrono::seconds(30);
// Must match the client's log text exactly, up to the number; otherwise each wait runs into
// kStartLimit.
constexpr const char* kFirstFrameLine = "Start-up to the first presented frame: ";

// A file that cannot be opened gives an empty string, so the log can be polled before the client
// has created it.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The client's own count of milliseconds from its start to its first frame, once logged.
std::optional<long> loggedStartUp(const std::filesystem::path& log)
{
    const std::string text = readFile(log);
    const std::size_t at = text.find(kFirstFrameLine);
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtol(text.c_str() + at + std::char_traits<char>::length(kFirstFrameLine), nullptr, 10);
}

// User plus system time of the process, in clock ticks.
long processorTicks(int pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The process name stands in parentheses and may itself hold spaces or parentheses, so fields
    // are counted from the last ')'. The 2 skips it and the space after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    // After the name: state is field 3; user and system time are fields 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14)
            user = std::stol(field);
        if (index == 15)
            system = std::stol(field);
    }
    return user + system;
}

// The figures of one start. idleShare is a fraction of one core, so 0.03 means 3 %, and several
// busy threads could take it above 1.
struct Run {
    long loggedMs = 0;
    long observedMs = 0;
    double idleShare = 0.0;
};

std::optional<Run> measure(const std::filesystem::path& directory)
{
    const std::filesystem::path log = directory / "LogFile.txt";
    // A log left by the previous run already holds the first-frame line and would end the wait
    // below at once.
    std::filesystem::remove(log);
    const auto start = std::chrono::steady_clock::now();
    testing_support::ChildProcess client((directory / "tabrina").string(), {});
    std::optional<long> logged;
    while (!(logged = loggedStartUp(log))) {
        if (std::chrono::steady_clock::now() - start > kStartLimit)
            return std::nullopt;
        // The log is polled, so observedMs includes up to about one such pause besides the time to
        // spawn the process.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Run run;
    run.loggedMs = *logged;
    run.observedMs = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    std::this_thread::sleep_for(kSettle);
    const long before = processorTicks(client.pid());
    const auto sampleStart = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kIdleSample);
    const long used = processorTicks(client.pid()) - before;
    // The elapsed time is measured because a sleep may last longer than asked.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sampleStart).count();
    // Ticks become seconds of processor time, then a share of the elapsed time: 30 ticks at 100
    // per second are 0.3 s, and over 10 s that is 0.03.
    run.idleShare = static_cast<double>(used) / static_cast<double>(::sysconf(_SC_CLK_TCK)) / seconds;
    return run;
}

// Takes the upper of the two middle values when the count is even; with five runs it is the third
// smallest. The list must not be empty.
template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main()
{
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "bench_client_idle needs an X display (DISPLAY)\n");
        return EXIT_FAILURE;
    }
    const std::filesystem::path directory = CASINO_RUNTIME_DIR;
    std::vector<long> logged;
    std::vector<long> observed;
    std::vector<double> idle;
    for (int i = 0; i < kRuns; ++i) {
        // One run without a first frame ends the benchmark, so the medians below always cover
        // kRuns complete runs.
        const std::optional<Run> run = measure(directory);
        if (!run) {
            std::fprintf(stderr, "the client presented no frame within %lld s\n",
                         static_cast<long long>(kStartLimit.count()));
            return EXIT_FAILURE;
        }
        std::printf("run %d: first frame %ld ms after the client's start (%ld ms after the spawn), idle %.2f %% of one core\n",
                    i + 1, run->loggedMs, run->observedMs, run->idleShare * 100.0);
        logged.push_back(run->loggedMs);
        observed.push_back(run->observedMs);
        idle.push_back(run->idleShare);
    }
    std::printf("median of %d runs: first frame %ld ms (%ld ms after the spawn); idle on the first screen %.2f %% of one core over %lld s\n",
                kRuns, median(logged), median(observed), median(idle) * 100.0,
                static_cast<long long>(kIdleSample.count()));
    return EXIT_SUCCESS;
}
