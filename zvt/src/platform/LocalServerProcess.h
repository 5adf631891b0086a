#pragma once

#include "platform/ByteStream.h"
#include "platform/FrameLengthChannel.h"

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>
#include <thread>

namespace zvt::platform {

// The local game server as a child process on two pipes, its standard error on the null
// device. The start byte goes out at once; a reader thread then reads only each frame's 4-byte
// length, handing it to the main thread through the channel; the main thread reads the
// frame's contents from this stream before it completes the hand-over.
class LocalServerProcess : public ByteStream {
public:
    // Nothing when the pipes or the process cannot be made.
    static std::unique_ptr<LocalServerProcess> start(const std::string& program, const std::string& argument);
    ~LocalServerProcess() override;
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;

    IoResult read(std::uint8_t* buffer, std::size_t size) override;
    IoResult write(const std::uint8_t* data, std::size_t size) override;

    // How long the server may take to end once its input is closed; past it, it is killed.
    static constexpr std::chrono::milliseconds kEndGrace{3000};

    FrameLengthChannel& lengths() { return lengths_; }
    // Waits for the reader to end (the server closed its output) and reaps the process.
    void join();
    // Ends a server that does not end by itself; its output then closes and the reader ends.
    void kill();
    pid_t pid() const { return pid_; }

private:
    LocalServerProcess(pid_t pid, int toServer, int fromServer);
    void readLengths();
    void closeToServer();
    // Lengths still announced are dropped, so a server writing as it ends is not held up.
    bool readerEndsWithin(std::chrono::milliseconds grace);

    pid_t pid_;
    int toServer_;
    int fromServer_;
    FrameLengthChannel lengths_;
    std::thread reader_;
    bool reaped_ = false;
};

}  // namespace zvt::platform
