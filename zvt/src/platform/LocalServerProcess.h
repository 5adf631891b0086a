#pragma once

#include "platform/ByteStream.h"
#include "platform/FrameLengthChannel.h"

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

    FrameLengthChannel& lengths() { return lengths_; }
    // Waits for the reader to end (the server closed its output) and reaps the process.
    void join();
    pid_t pid() const { return pid_; }

private:
    LocalServerProcess(pid_t pid, int toServer, int fromServer);
    void readLengths();
    void closeToServer();

    pid_t pid_;
    int toServer_;
    int fromServer_;
    FrameLengthChannel lengths_;
    std::thread reader_;
    bool reaped_ = false;
};

}  // namespace zvt::platform
