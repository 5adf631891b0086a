// Kelvary's resident memory while a peer floods it with requests and never reads the replies,
// over its pipes and over loopback TCP: the peak, and how much of the flood it had taken when
// it stopped reading (or when the flood was over).
//   bench_flood [MiB] [kelvary program]
#include "ChildProcess.h"
#include "KelvaryOverTcp.h"
#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"
#include "PeerFlood.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t PADDING_BYTES = 4096;
constexpr std::size_t DEFAULT_MEBIBYTES = 300;
constexpr std::size_t HELLO_BYTES = 47;
constexpr std::chrono::milliseconds QUIET{1000};
constexpr std::chrono::seconds LONGEST_FLOOD{120};

std::vector<unsigned char> paddedGameList()
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameList, mms::STATUS_REQUEST);
    request.writeBytes(mms::Bytes(PADDING_BYTES, 'A'));
    return request.toFrame();
}

void flood(const char* transport, int pid, int fd, std::size_t requests)
{
    const long idle = kelvary_spine::residentKilobytes(pid);
    long peak = idle;
    const std::vector<unsigned char> request = paddedGameList();
    kelvary_spine::PeerFlood flood(fd, request, requests, {});
    const bool held = flood.waitForStall(pid, QUIET, LONGEST_FLOOD, peak);
    std::printf("%-5s idle %6ld kB, peak %7ld kB, %s after %.1f MiB of %.1f MiB\n", transport, idle, peak,
                held ? "held back" : "took everything", static_cast<double>(flood.written()) / (1 << 20),
                static_cast<double>(requests * request.size()) / (1 << 20));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::size_t mebibytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : DEFAULT_MEBIBYTES;
    const std::string program = argc > 2 ? argv[2] : testing_support::runtimePath("kelvary");
    const std::size_t requests = (mebibytes << 20) / PADDING_BYTES;
    std::printf("a flood of %zu MiB of game-list requests, never read (%s)\n", mebibytes, program.c_str());
    {
        testing_support::ChildProcess kelvary(program, {"-"});
        kelvary.write({mms::START_BYTE});
        if (kelvary.read(HELLO_BYTES, std::chrono::seconds(5)).size() != HELLO_BYTES) {
            std::fprintf(stderr, "no Hello from Kelvary\n");
            return 1;
        }
        flood("pipes", kelvary.pid(), kelvary.stdinFd(), requests);
    }
    kelvary_spine::KelvaryOverTcp kelvary(program);
    flood("tcp", kelvary.pid(), kelvary.socket(), requests);
    return 0;
}
