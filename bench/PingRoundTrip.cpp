// Ping round trips per second through Kelvary's real pipes, beside the same count for a child
// that only echoes the frame back (the limit of the pipe itself).
#include "ChildProcess.h"
#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using testing_support::ChildProcess;

namespace {

using Clock = std::chrono::steady_clock;

double roundTripsPerSecond(ChildProcess& child, int count)
{
    const auto ping = mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST).toFrame();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        if (!child.write(ping) || child.read(16, std::chrono::seconds(5)).size() != 16) {
            std::fprintf(stderr, "round trip %d failed\n", i);
            std::exit(1);
        }
    }
    return count / std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 20000;

    ChildProcess kelvary(testing_support::runtimePath("kelvary"), {"-"});
    kelvary.write({mms::START_BYTE});
    if (kelvary.read(47, std::chrono::seconds(5)).size() != 47) {
        std::fprintf(stderr, "no Hello from Kelvary\n");
        return 1;
    }
    ChildProcess echo(std::string(BENCH_DIR) + "/bench_pipe_echo", {});

    const double server = roundTripsPerSecond(kelvary, count);
    const double floor = roundTripsPerSecond(echo, count);
    std::printf("kelvary ping round trips/s: %.0f\n", server);
    std::printf("echo child round trips/s:   %.0f\n", floor);
    std::printf("ratio kelvary/echo:         %.2f\n", server / floor);
    return 0;
}
