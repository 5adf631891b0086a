#pragma once

#include "ChildProcess.h"
#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The client's side of Kelvary over its pipes: starts `kelvary -`, sends the start byte and
// exchanges whole frames. Reads wait at most `timeout` each.
class FrameClient {
public:
    struct Options {
        std::optional<unsigned long long> seed;  // KELVARY_SEED for reproducible games
        std::string stderrPath;
        bool sendStartByte = true;
        bool expectHello = true;
    };

    FrameClient() : FrameClient(Options{}) {}
    explicit FrameClient(const Options& options);

    void send(const mms::MMSOutgoingMessage& message);
    void sendRaw(const std::vector<unsigned char>& bytes);
    // The next frame, or nothing on time-out or end of output.
    std::optional<mms::MMSIncomingMessage> receive(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Sends `request` and returns the first reply of type `replyType` (skipping balance and notices
    // of other types are returned through `skipped` when given).
    mms::MMSIncomingMessage request(const mms::MMSOutgoingMessage& request, std::int32_t replyType,
                                    std::vector<mms::MMSIncomingMessage>* skipped = nullptr);

    // Hands every frame to `handle` until `reached` holds; false when the server falls silent first.
    bool deliverUntil(const std::function<bool()>& reached,
                      const std::function<void(const mms::MMSIncomingMessage&)>& handle);
    // The play-money balance a bank message reports: winnings and bank together.
    static std::int32_t bankTotal(const mms::MMSIncomingMessage& message);

    ChildProcess& process() { return process_; }

private:
    ChildProcess process_;
};

// Encodes a frame by hand, for malformed frames that the message classes would never build.
std::vector<unsigned char> rawFrame(std::int32_t length, std::int32_t type, std::int32_t status,
                                    const std::vector<std::vector<unsigned char>>& parts);

}  // namespace testing_support
