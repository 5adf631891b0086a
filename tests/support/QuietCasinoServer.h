#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_support {

// A remote casino on a loopback port that greets, accepts every login and then never answers
// again: what a real-play client meets when the casino's server hangs.
class QuietCasinoServer {
public:
    QuietCasinoServer();
    ~QuietCasinoServer();
    QuietCasinoServer(const QuietCasinoServer&) = delete;
    QuietCasinoServer& operator=(const QuietCasinoServer&) = delete;

    int port() const { return port_; }
    // The types of the frames the client has sent so far.
    std::vector<std::int32_t> received() const;

private:
    void serve();
    void talk(int peer);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::int32_t> received_;
    std::thread thread_;
};

}  // namespace testing_support
