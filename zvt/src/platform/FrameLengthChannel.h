#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace zvt::platform {

// Hands frame lengths from the pipe reader thread to the main thread, synchronously: the
// reader waits in post() until the main thread has taken the frame's contents and called
// complete(), so the two threads never read the pipe at the same time.
class FrameLengthChannel {
public:
    // False when the channel was shut while waiting.
    bool post(std::int32_t length);
    // The reader has stopped reading (end of the server's output or a read error).
    void markEnded();
    // Main thread: the waiting length, at once.
    std::optional<std::int32_t> take();
    // The taken length's frame is read; nothing when no length is taken.
    void complete();
    bool ended() const;
    // Main thread: waits until a length is waiting or the reader has ended, at most timeoutMs.
    void waitForActivity(std::uint32_t timeoutMs);
    // Releases a waiting reader for good.
    void shut();

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::int32_t> waiting_;
    bool taken_ = false;
    bool ended_ = false;
    bool shut_ = false;
};

}  // namespace zvt::platform
