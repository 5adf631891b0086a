#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

namespace kelvary_spine {

// A peer that floods Kelvary with copies of one request over a descriptor, on a thread of its
// own, and then sends one last request. It never reads: that is left to whoever owns the other
// direction. The descriptor is non-blocking while the flood lasts, so that the flood can always
// be stopped, also when the server takes nothing more.
class PeerFlood {
public:
    PeerFlood(int fd, std::vector<unsigned char> request, std::size_t copies, std::vector<unsigned char> last);
    // Stops the flood where it is.
    ~PeerFlood();

    PeerFlood(const PeerFlood&) = delete;
    PeerFlood& operator=(const PeerFlood&) = delete;

    std::size_t written() const { return written_.load(); }
    bool finished() const { return finished_.load(); }
    // Waits until everything was written; false when the flood failed or `timeout` passed.
    bool waitUntilFinished(std::chrono::milliseconds timeout) const;

    // Waits until the server has taken no byte for `quiet`, sampling its resident memory
    // meanwhile into `peakKilobytes`. False when the flood ended first or `timeout` passed.
    bool waitForStall(int pid, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout,
                      long& peakKilobytes) const;

private:
    // False when the descriptor failed or the flood was stopped.
    bool writeAll(const std::vector<unsigned char>& bytes);
    void run(std::size_t copies);

    int fd_;
    int flags_;
    std::vector<unsigned char> request_;
    std::vector<unsigned char> last_;
    std::atomic<std::size_t> written_{0};
    std::atomic<bool> finished_{false};
    std::atomic<bool> ended_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// VmRSS of a process from /proc/<pid>/status, in kilobytes; -1 when it cannot be read.
long residentKilobytes(int pid);

}  // namespace kelvary_spine
