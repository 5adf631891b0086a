#pragma once

#include "ChildProcess.h"
#include "MMSIncomingMessage.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kelvary_spine {

// `kelvary 0` reached over loopback TCP as a client: starts the program, takes the port from
// its ready line, connects and sends the start byte. Kelvary logs to its standard output in TCP
// mode; a thread reads that log away, so that the server never waits on it.
class KelvaryOverTcp {
public:
    // A small receive buffer and small segments, so that a client that stops reading holds
    // Kelvary back after a hundred kilobytes of replies: the system sizes the server's send
    // buffer by the segment size, and loopback segments of 64 KiB would let megabytes wait.
    static constexpr int RECEIVE_BUFFER_BYTES = 4096;
    static constexpr int SEGMENT_BYTES = 536;

    explicit KelvaryOverTcp(const std::string& program);
    ~KelvaryOverTcp();

    KelvaryOverTcp(const KelvaryOverTcp&) = delete;
    KelvaryOverTcp& operator=(const KelvaryOverTcp&) = delete;

    int socket() const { return socket_; }
    int pid() const { return process_.pid(); }

    void send(const std::vector<unsigned char>& bytes);
    // The next frame, or nothing on time-out or end of the stream.
    std::optional<mms::MMSIncomingMessage> receive(std::chrono::milliseconds timeout);

private:
    // Exactly `size` bytes unless the time-out or the end of the stream comes first.
    std::vector<unsigned char> read(std::size_t size, std::chrono::milliseconds timeout);

    testing_support::ChildProcess process_;
    int socket_ = -1;
    std::thread logReader_;
};

}  // namespace kelvary_spine
