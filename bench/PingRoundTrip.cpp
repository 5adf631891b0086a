// Ping round trips per second through Kelvary's real pipes, beside the same count for a child
// that only echoes the frame back (the limit of the pipe itself). The two are measured in
// turns, several times, so that a slow moment of the machine weighs on both alike; the medians
// and their ratio are reported.
//   bench_ping [pings per run] [runs] [kelvary program]
#include "ChildProcess.h"
#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using testing_support::ChildProcess;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DEFAULT_PINGS = 20000;
constexpr int DEFAULT_RUNS = 7;
constexpr std::size_t HELLO_BYTES = 47;
constexpr std::size_t REPLY_BYTES = 16;

double roundTripsPerSecond(ChildProcess& child, int count)
{
    const auto ping = mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST).toFrame();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        if (!child.write(ping) || child.read(REPLY_BYTES, std::chrono::seconds(5)).size() != REPLY_BYTES) {
            std::fprintf(stderr, "round trip %d failed\n", i);
            std::exit(1);
        }
    }
    return count / std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRuns(const char* name, const std::vector<double>& runs)
{
    std::printf("%-14s", name);
    for (const double run : runs)
        std::printf(" %7.0f", run);
    std::printf("   median %7.0f\n", median(runs));
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : DEFAULT_PINGS;
    const int runs = argc > 2 ? std::atoi(argv[2]) : DEFAULT_RUNS;
    const std::string program = argc > 3 ? argv[3] : testing_support::runtimePath("kelvary");
    if (count <= 0 || runs <= 0) {
        std::fprintf(stderr, "usage: bench_ping [pings per run] [runs] [kelvary program]\n");
        return 2;
    }

    ChildProcess kelvary(program, {"-"});
    kelvary.write({mms::START_BYTE});
    if (kelvary.read(HELLO_BYTES, std::chrono::seconds(5)).size() != HELLO_BYTES) {
        std::fprintf(stderr, "no Hello from Kelvary\n");
        return 1;
    }
    ChildProcess echo(std::string(BENCH_DIR) + "/bench_pipe_echo", {});

    std::vector<double> server;
    std::vector<double> floor;
    for (int run = 0; run < runs; ++run) {
        server.push_back(roundTripsPerSecond(kelvary, count));
        floor.push_back(roundTripsPerSecond(echo, count));
    }
    std::printf("round trips/s of %d pings, %d runs in turns (%s)\n", count, runs, program.c_str());
    printRuns("kelvary", server);
    printRuns("echo child", floor);
    std::printf("ratio of the medians kelvary/echo: %.2f\n", median(server) / median(floor));
    return 0;
}
