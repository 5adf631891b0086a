#include "PeerFlood.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace kelvary_spine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds SAMPLE_PERIOD{10};
constexpr int WRITABLE_POLL_MS = 50;

}  // namespace

PeerFlood::PeerFlood(int fd, std::vector<unsigned char> request, std::size_t copies, std::vector<unsigned char> last)
    : fd_(fd), flags_(::fcntl(fd, F_GETFL)), request_(std::move(request)), last_(std::move(last))
{
    ::fcntl(fd_, F_SETFL, flags_ | O_NONBLOCK);
    thread_ = std::thread([this, copies] { run(copies); });
}

PeerFlood::~PeerFlood()
{
    stop_ = true;
    thread_.join();
    ::fcntl(fd_, F_SETFL, flags_);
}

bool PeerFlood::writeAll(const std::vector<unsigned char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (stop_)
            return false;
        const ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
            written_ += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd writable{fd_, POLLOUT, 0};
            ::poll(&writable, 1, WRITABLE_POLL_MS);
        } else {
            return false;
        }
    }
    return true;
}

void PeerFlood::run(std::size_t copies)
{
    // A server that went away is a failed write here, not the end of the test process.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);

    bool ok = true;
    for (std::size_t copy = 0; copy < copies && ok; ++copy)
        ok = writeAll(request_);
    finished_ = ok && writeAll(last_);
    ended_ = true;
}

bool PeerFlood::waitUntilFinished(std::chrono::milliseconds timeout) const
{
    const auto deadline = Clock::now() + timeout;
    while (!ended_ && Clock::now() < deadline)
        std::this_thread::sleep_for(SAMPLE_PERIOD);
    return finished_;
}

bool PeerFlood::waitForStall(int pid, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout,
                             long& peakKilobytes) const
{
    const auto deadline = Clock::now() + timeout;
    std::size_t seen = written();
    auto lastProgress = Clock::now();
    while (!ended_ && Clock::now() < deadline) {
        std::this_thread::sleep_for(SAMPLE_PERIOD);
        peakKilobytes = std::max(peakKilobytes, residentKilobytes(pid));
        if (written() != seen) {
            seen = written();
            lastProgress = Clock::now();
        } else if (Clock::now() - lastProgress >= quiet) {
            return true;
        }
    }
    return false;
}

long residentKilobytes(int pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string key = "VmRSS:";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}

}  // namespace kelvary_spine
