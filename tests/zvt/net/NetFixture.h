/*
 * Supplies what the connection tests share: a host that records instead of showing boxes or
 * restarting, a listener that copies messages into a log, and helpers for configuration and
 * waiting. A test hands the host to its manager, registers listeners on a log it owns, and calls
 * pumpUntil until the log or the host shows the expected result. Several listeners may share one
 * log, which then also shows the order in which they were called.
 */
#pragma once

#include "MMSIncomingMessage.h"
#include "base/ConfigManager.h"
#include "base/TimerService.h"
#include "net/ConnectionHost.h"
#include "net/MMSListener.h"
#include "net/MMSManager.h"
#include "platform/ManualClock.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// Answers message boxes from a script and counts restarts instead of restarting.
class RecordingHost : public zvt::ConnectionHost {
public:
    std::int32_t runMessageBox(std::int32_t kind, std::string_view text) override
    {
        boxes.push_back({kind, std::string(text)});
        // Without a scripted answer left, a box is answered with 1.
        if (answers.empty())
            return 1;
        const std::int32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void restartClient() override { ++restarts; }

    struct Box {
        std::int32_t kind;
        std::string text;
    };
    std::vector<Box> boxes;
    std::deque<std::int32_t> answers;
    int restarts = 0;
};

struct Received {
    std::int32_t type;
    std::int32_t status;
    std::vector<mms::Bytes> parts;
    std::string who;
};

class RecordingListener : public zvt::MMSListener {
public:
    RecordingListener(zvt::MMSManager& manager, std::vector<Received>& log, std::string name)
        : MMSListener(manager), log_(log), name_(std::move(name))
    {
    }
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override
    {
        log_.push_back({message.getType(), message.getStatus(), message.parts(), name_});
    }

private:
    // Held by reference, so the log has to outlive the listener.
    std::vector<Received>& log_;
    std::string name_;
};

inline void loadConfiguration(const std::string& text)
{
    // The stream is opened for reading, so the text is not written to in spite of the cast.
    std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    zvt::ConfigManager::store().loadStream(stream);
    std::fclose(stream);
}

// Pumps the manager until `done` holds or five seconds have passed.
inline bool pumpUntil(zvt::MMSManager& manager, const std::function<bool()>& done)
{
    // Measured on the real clock, as pipes and sockets do not follow the tests' manual one.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the first pump, so one that already holds returns without
    // dispatching anything.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        manager.pumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline std::int32_t wordAt(const mms::Bytes& part, std::size_t at)
{
    // The bytes are big-endian: {0, 0, 0, 77} gives 77. The top byte is made unsigned so that its
    // shift cannot overflow a signed int, and at() throws if the part is too short.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(part.at(at)) << 24 | part.at(at + 1) << 16 |
                                     part.at(at + 2) << 8 | part.at(at + 3));
}

}  // namespace nettest
